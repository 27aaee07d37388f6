/*
 * Turns encoded picture bytes into engine textures and finds the engine texture behind a portable
 * image. Decoding goes from the kind to the declared size, the size limit, the pixels and finally
 * the texture, and returns null at the first step that fails.
 */
#include "KIV_TextureImpl.h"

#include <algorithm>

#include "KIV_Assert.h"
#include "KIV_Image.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"

namespace Kiv {

int TextureImpl::MaxDecodedSide() {
    int rendererLimit = vorra::Engine::Get().MaxTextureSize();
    // A renderer limit of zero or less is ignored and the image constant applies alone.
    return rendererLimit > 0 ? std::min(Image::MAX_DECODED_SIDE, rendererLimit) : Image::MAX_DECODED_SIDE;
}

std::shared_ptr<vorra::Texture> TextureImpl::EngineTexture(Image* image) {
    if (!image || !image->IsLoaded()) return nullptr;
    auto* texture = dynamic_cast<TextureImpl*>(image->GetTexture());
    // A loaded image must hold a TextureImpl; another texture class stops here.
    KIV_ASSERT(texture != nullptr);
    return texture->GetEngineTexture();
}

// The header is checked before anything is decoded, so a picture that declares an enormous size costs
// nothing; the decoded size must then be the declared one.
PDTexture* TextureImpl::Decode(ByteBuffer* buffer) {
    const std::uint8_t* data = buffer->GetData();
    const std::size_t size = static_cast<std::size_t>(buffer->GetSize());
    vorra::ImageKind kind = vorra::SniffImage(data, size);
    if (kind != vorra::ImageKind::Png && kind != vorra::ImageKind::Jpeg) return nullptr;
    int width = 0;
    int height = 0;
    if (!vorra::ReadDeclaredSize(data, size, kind, &width, &height)) return nullptr;
    const int limit = MaxDecodedSide();
    // With a limit of 2048, a side of 2048 passes and 2049 is refused.
    if (width < 1 || height < 1 || width > limit || height > limit) return nullptr;
    vorra::Bitmap picture;
    if (!vorra::DecodeImage(data, size, kind, &picture)) return nullptr;
    if (picture.width != width || picture.height != height) return nullptr;
    return new TextureImpl(vorra::Texture::FromBitmap(std::move(picture)));
}

}  // namespace Kiv
