/*
 * Holds one news item and decodes its picture on the first request, keeping the result.
 */
#include "KIV_NewsData.h"

namespace Kiv {

NewsData::NewsData(int id) : newsId(id), message(Str::Empty), link(Str::Empty) {}

Image* NewsData::GetPicture() {
    if (!pictureDecoded) {
        // Set before decoding, so a picture that fails is not tried again.
        pictureDecoded = true;
        picture = DecodePicture(pictureData);
    }
    return picture;
}

Image* NewsData::DecodePicture(ByteBuffer* bytes) {
    if (bytes == nullptr || bytes->GetSize() == 0) return nullptr;
    return Image::FromBuffer(bytes);
}

}  // namespace Kiv
