/*
 * Answers an image's size from its cut rectangle, its texture or, while unloaded, its resource,
 * and makes new images by cutting a shared texture or decoding bytes.
 */
#include "KIV_Image.h"

namespace Kiv {

PDTexture* (*Image::_decoder)(ByteBuffer* buffer) = nullptr;

Image::Image(PDTexture* imageTexture, ImageRect imageRect, PDImageResource* imageResource)
    : ImageBase(imageResource), texture(imageTexture), rect(imageRect) {}

int Image::GetWidth() {
    if (!texture) return GetResource()->GetWidth();
    // A zero in either side of the rectangle selects the whole texture.
    if (rect.width != 0 && rect.height != 0) return static_cast<int>(rect.width);
    return texture->GetPixelWidth();
}

int Image::GetHeight() {
    if (!texture) return GetResource()->GetHeight();
    if (rect.width != 0 && rect.height != 0) return static_cast<int>(rect.height);
    return texture->GetPixelHeight();
}

Image* Image::CreateSubImage(int x, int y, int width, int height) {
    KIV_ASSERT(x >= 0);
    KIV_ASSERT(width >= 1 && x + width <= GetWidth());
    KIV_ASSERT(y >= 0);
    KIV_ASSERT(height >= 1 && y + height <= GetHeight());
    KIV_ASSERT(IsLoaded());
    // Offsets add up: a cut at x 10 from an image that itself starts at 100 begins at 110 in the
    // texture.
    ImageRect sub{rect.x + x, rect.y + y, static_cast<float>(width), static_cast<float>(height)};
    return new Image(texture, sub, nullptr);
}

Image* Image::FromBuffer(ByteBuffer* buffer) {
    if (!_decoder || !buffer) return nullptr;
    PDTexture* decoded = _decoder(buffer);
    return decoded ? new Image(decoded, ImageRect{}, nullptr) : nullptr;
}

void Image::SetDecoder(PDTexture* (*decoder)(ByteBuffer* buffer)) {
    _decoder = decoder;
}

}  // namespace Kiv
