// An engine texture handed to the portable images: loose files, image-list pages, composites and decoded
// pictures all become one of these.
#pragma once

#include <memory>

#include "KIV_ByteBuffer.h"
#include "KIV_Image.h"
#include "KIV_PDTexture.h"
#include "vorra/Texture.h"

namespace Kiv {

class TextureImpl : public PDTexture {
public:
    explicit TextureImpl(std::shared_ptr<vorra::Texture> texture) : texture(std::move(texture)) {}

    int GetPixelWidth() override { return texture->Width(); }
    int GetPixelHeight() override { return texture->Height(); }
    const std::shared_ptr<vorra::Texture>& GetEngineTexture() const { return texture; }
    // The engine texture a loaded image draws from; null for an unloaded one.
    static std::shared_ptr<vorra::Texture> EngineTexture(Image* image);

    // The decoder Image::FromBuffer uses, for bytes from outside (downloads): a PNG or JPEG by its leading
    // bytes, whose declared width and height lie within 1 ... MaxDecodedSide(), else null.
    static PDTexture* Decode(ByteBuffer* buffer);
    // Image::MAX_DECODED_SIDE, or the renderer's largest texture side when that is smaller.
    static int MaxDecodedSide();

private:
    std::shared_ptr<vorra::Texture> texture;
};

}  // namespace Kiv
