/*
 * Shows an image by handing its texture and rectangle to the sprite node made in the constructor;
 * a null or unloaded image clears the sprite, though the layer still holds it.
 */
#include "KIV_PDImageLayerImpl.h"

#include "KIV_TextureImpl.h"

namespace Kiv {

PDImageLayerImpl::PDImageLayerImpl()
    : PDLayerImpl(std::make_unique<vorra::SpriteNode>()),
      sprite(static_cast<vorra::SpriteNode*>(GetNode())) {}

void PDImageLayerImpl::SetImage(Image* newImage) {
    image = newImage;
    if (!newImage || !newImage->IsLoaded()) {
        sprite->SetTexture(nullptr);
        return;
    }
    const ImageRect& rect = newImage->GetRect();
    sprite->SetTexture(TextureImpl::EngineTexture(newImage), rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Kiv
