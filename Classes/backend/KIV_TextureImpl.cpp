#include "KIV_TextureImpl.h"

#include "vorra/Bitmap.h"

namespace Kiv {

PDTexture* TextureImpl::Decode(ByteBuffer* buffer) {
    const std::uint8_t* data = buffer->GetData();
    const std::size_t size = static_cast<std::size_t>(buffer->GetSize());
    vorra::ImageKind kind = vorra::SniffImage(data, size);
    if (kind == vorra::ImageKind::Unknown) return nullptr;
    vorra::Bitmap picture;
    if (!vorra::DecodeImage(data, size, kind, &picture)) return nullptr;
    return new TextureImpl(vorra::Texture::FromBitmap(std::move(picture)));
}

}  // namespace Kiv
