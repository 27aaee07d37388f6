// Reads a news item from the plain body of an info or news file (the bit layout of KIV_NewsFormat.h):
// whether the item is new and meant for this game, and in full mode its texts, links and picture. Every
// field is checked against the format and every length against the data left; the first bad one ends
// decoding with nothing. Used by the news downloader on downloads and on its local file.
#pragma once

#include "KIV_BitStreamReader.h"
#include "KIV_NewsData.h"
#include "KIV_Ptr.h"

namespace Kiv {

class NewsDecoder {
public:
    struct Options {
        int ownAppId = 0;
        bool headerOnly = false;     // stop after the target lists: the item carries only its id
        bool knownNewsTest = false;  // news id 0 or lastNewsId is nothing new
        int lastNewsId = 0;
        int locale = 1;  // the device's locale code, for the messages and links
    };

    // A new item, or null when the data is malformed, not for this game, or (with the test) not new.
    static NewsData* Decode(BitStreamReader* in, const Options& options);

private:
    enum class TextKind { Message, Link };

    static bool ReadTargets(BitStreamReader* in, int tag, int idWidth, int ownAppId);
    // The texts of one list, chosen by language; false when the list is malformed. A text that fails its
    // kind's check (a message that is not UTF-8, a link that is not an allowed web link) is not a candidate.
    static bool ReadTexts(BitStreamReader* in, int tag, TextKind kind, int locale, Ptr<Str>* chosen);
    static bool ReadPicture(BitStreamReader* in, Ptr<ByteBuffer>* picture);
    // count whole bytes after aligning to the next byte; null when fewer are left.
    static ByteBuffer* ReadAlignedBytes(BitStreamReader* in, int count);
    static bool IsAcceptable(ByteBuffer* bytes, TextKind kind);
};

}  // namespace Kiv
