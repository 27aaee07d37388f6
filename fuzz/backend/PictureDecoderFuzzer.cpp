// Decodes fuzzed bytes as a downloaded picture (Image::FromBuffer). No input may crash, hang or take more
// memory than the largest accepted picture; every image made must be one the bytes declare, within the
// accepted sides.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "KIV_ByteBuffer.h"
#include "KIV_Image.h"
#include "KIV_Object.h"
#include "KIV_TextureImpl.h"
#include "vorra/Bitmap.h"

using namespace Kiv;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckImage(const std::uint8_t* data, std::size_t size, Image* image) {
    const vorra::ImageKind kind = vorra::SniffImage(data, size);
    Check(kind == vorra::ImageKind::Png || kind == vorra::ImageKind::Jpeg);
    int width = 0;
    int height = 0;
    Check(vorra::ReadDeclaredSize(data, size, kind, &width, &height));
    Check(image->IsLoaded() && image->GetWidth() == width && image->GetHeight() == height);
    Check(width >= 1 && height >= 1 && width <= Image::MAX_DECODED_SIDE && height <= Image::MAX_DECODED_SIDE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Image::SetDecoder(&TextureImpl::Decode);
    {
        Ptr<ByteBuffer> buffer = new ByteBuffer(static_cast<int>(size));
        if (size > 0) std::memcpy(buffer->GetData(), data, size);
        Ptr<Image> image = Image::FromBuffer(buffer);
        if (image) CheckImage(data, size, image);
    }
    Object::DeleteUnused();
    return 0;
}
