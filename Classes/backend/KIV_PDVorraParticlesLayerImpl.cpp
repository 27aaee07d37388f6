/*
 * Builds the particle layer around an engine node made in its constructor, and converts portable
 * colours and images into the engine's types.
 */
#include "KIV_PDVorraParticlesLayerImpl.h"

#include "KIV_Assert.h"
#include "KIV_TextureImpl.h"

namespace Kiv {

// The base receives the new node, and particleNode keeps its exact type for later calls.
PDVorraParticlesLayerImpl::PDVorraParticlesLayerImpl()
    : PDLayerImpl(std::make_unique<vorra::ParticleNode>()),
      particleNode(static_cast<vorra::ParticleNode*>(GetNode())) {}

vorra::ColorF PDVorraParticlesLayerImpl::ToEngine(Color* color) {
    KIV_ASSERT(color != nullptr);
    return vorra::ColorF::FromBytes(color->GetR(), color->GetG(), color->GetB(), color->GetA());
}

void PDVorraParticlesLayerImpl::SetImage(Image* newImage) {
    // Kept even when unloaded, although the node then gets no texture.
    image = newImage;
    if (!newImage || !newImage->IsLoaded()) {
        particleNode->SetImage(nullptr);
        return;
    }
    const ImageRect& rect = newImage->GetRect();
    particleNode->SetImage(TextureImpl::EngineTexture(newImage), rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Kiv
