// A drawable image: a rectangle of an engine texture, loaded from a registered resource or cut from
// another image, or an unloaded stand-in for a resource until a layer fits it to a size.
#pragma once

#include "KIV_ByteBuffer.h"
#include "KIV_ImageBase.h"
#include "KIV_PDTexture.h"
#include "KIV_Ptr.h"

namespace Kiv {

struct ImageRect {
    float x = 0;
    float y = 0;
    float width = 0;  // 0: the whole texture
    float height = 0;
};

class Image : public ImageBase {
public:
    // texture null: not loaded (then the resource is required and gives the size).
    Image(PDTexture* texture, ImageRect rect, PDImageResource* resource);

    int GetWidth() override;
    int GetHeight() override;
    bool IsLoaded() override { return texture != nullptr; }
    // A new image on the same texture; no pixels are copied.
    Image* CreateSubImage(int x, int y, int width, int height) override;

    PDTexture* GetTexture() const { return texture; }
    const ImageRect& GetRect() const { return rect; }

    // The largest width or height FromBuffer accepts: a decoded picture then takes at most 16 MB.
    static constexpr int MAX_DECODED_SIDE = 2048;

    // An image of a PNG or JPEG picture in memory (bytes from a download), or null: for any other bytes, a
    // damaged or cut-off picture, and a declared width or height below 1 or above MAX_DECODED_SIDE (or the
    // renderer's limit).
    static Image* FromBuffer(ByteBuffer* buffer);
    // Installed by the backend: decodes a picture into a new texture, or null.
    static void SetDecoder(PDTexture* (*decoder)(ByteBuffer* buffer));

private:
    Ptr<PDTexture> texture;
    ImageRect rect;

    static PDTexture* (*_decoder)(ByteBuffer* buffer);
};

}  // namespace Kiv
