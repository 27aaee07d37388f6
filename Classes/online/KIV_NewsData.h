// One decoded news item: its id, the message and link chosen for the device's language, and the picture as
// the bytes it arrived in. The picture is decoded only on request, through the checked image decoder, so a
// hostile picture never runs through a decoder before the home screen shows the item.
#pragma once

#include "KIV_ByteBuffer.h"
#include "KIV_Image.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class NewsData : public Object {
public:
    explicit NewsData(int newsId);

    int GetNewsId() const { return newsId; }
    // The text shown; empty in an item decoded from an info file's header only.
    Str* GetMessage() const { return message; }
    // An allowed absolute http or https link, or empty when the item has none.
    Str* GetLink() const { return link; }
    // The picture's encoded bytes; null when the item has none.
    ByteBuffer* GetPictureData() const { return pictureData; }
    // The decoded picture; null when there is none or it does not decode. Decoded once.
    Image* GetPicture();

    void SetMessage(Str* text) { message = text; }
    void SetLink(Str* address) { link = address; }
    void SetPictureData(ByteBuffer* bytes) { pictureData = bytes; }

    // The one place a downloaded picture is decoded.
    static Image* DecodePicture(ByteBuffer* bytes);

private:
    int newsId;
    Ptr<Str> message;
    Ptr<Str> link;
    Ptr<ByteBuffer> pictureData;
    Ptr<Image> picture;
    bool pictureDecoded = false;
};

}  // namespace Kiv
