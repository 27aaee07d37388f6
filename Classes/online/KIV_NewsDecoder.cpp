/*
 * Decodes one news item in a single forward pass over a bit stream. Decode reads the magic, the id
 * width, the subject and the news id, then two target lists, and in full mode the messages, links
 * and picture. Each helper must leave the stream exactly at the start of the next section, where a
 * tag is checked. A null result covers both malformed data and an item that is not wanted here.
 */
#include "KIV_NewsDecoder.h"

#include "KIV_NewsFormat.h"
#include "KIV_UrlPolicy.h"

namespace Kiv {

namespace {

// The field, or -1 once the stream has run out.
int ReadField(BitStreamReader* in, int bits) {
    const int value = in->ReadUint(bits);
    return in->IsError() ? -1 : value;
}

bool ReadTag(BitStreamReader* in, int tag) {
    return ReadField(in, NewsFormat::TAG_BITS) == tag;
}

}  // namespace

NewsData* NewsDecoder::Decode(BitStreamReader* in, const Options& options) {
    if (in == nullptr || ReadField(in, NewsFormat::MAGIC_BITS) != NewsFormat::MAGIC) return nullptr;
    const int idWidth = ReadField(in, NewsFormat::ID_WIDTH_BITS);
    if (idWidth < NewsFormat::MIN_ID_WIDTH) return nullptr;
    // The width just read from the item sizes the subject and the ids in both target lists.
    const int subject = ReadField(in, idWidth);
    const int newsId = ReadField(in, NewsFormat::NEWS_ID_BITS);
    if (subject <= 0 || newsId < 0) return nullptr;
    // News about this game itself is for the other games.
    if (subject == options.ownAppId) return nullptr;
    if (options.knownNewsTest && (newsId == 0 || newsId == options.lastNewsId)) return nullptr;
    // Both lists must admit this game. For game 5, a first list of 3 and 5 with an empty second
    // one passes; a second list of just 3 rejects the item.
    if (!ReadTargets(in, NewsFormat::TAG_TARGETS, idWidth, options.ownAppId)) return nullptr;
    if (!ReadTargets(in, NewsFormat::TAG_MORE_TARGETS, idWidth, options.ownAppId)) return nullptr;
    Ptr<NewsData> item = new NewsData(newsId);
    if (options.headerOnly) return item;

    Ptr<Str> message, link;
    Ptr<ByteBuffer> picture;
    if (!ReadTexts(in, NewsFormat::TAG_MESSAGES, TextKind::Message, options.locale, &message)) return nullptr;
    if (!ReadTexts(in, NewsFormat::TAG_LINKS, TextKind::Link, options.locale, &link)) return nullptr;
    if (!ReadPicture(in, &picture)) return nullptr;
    // An item with nothing to say in this language is not shown.
    if (message == nullptr) return nullptr;
    item->SetMessage(message);
    if (link != nullptr) item->SetLink(link);
    item->SetPictureData(picture);
    return item;
}

// An empty list addresses every game; a list that names games must name this one.
bool NewsDecoder::ReadTargets(BitStreamReader* in, int tag, int idWidth, int ownAppId) {
    if (!ReadTag(in, tag)) return false;
    const int count = ReadField(in, NewsFormat::COUNT_BITS);
    if (count < 0) return false;
    bool named = false;
    for (int i = 0; i < count; ++i) {
        const int id = ReadField(in, idWidth);
        if (id <= 0) return false;
        // The loop goes on after a match, because the remaining ids must be consumed before the
        // next tag.
        named = named || id == ownAppId;
    }
    return count == 0 || named;
}

// A text in the device's language wins; an English one is taken while nothing else has been.
bool NewsDecoder::ReadTexts(BitStreamReader* in, int tag, TextKind kind, int locale, Ptr<Str>* chosen) {
    if (!ReadTag(in, tag)) return false;
    const int count = ReadField(in, NewsFormat::COUNT_BITS);
    // An item needs at least one message, while its list of links may be empty.
    if (count < 0 || (kind == TextKind::Message && count < 1)) return false;
    for (int i = 0; i < count; ++i) {
        const int language = ReadField(in, NewsFormat::LANGUAGE_BITS);
        const int length = ReadField(in, NewsFormat::TEXT_LENGTH_BITS);
        if (language < 0 || length <= 0) return false;
        Ptr<ByteBuffer> bytes = ReadAlignedBytes(in, length);
        if (bytes == nullptr) return false;
        // The text's bytes are already consumed, so skipping it leaves the stream at the next
        // entry.
        if (!IsAcceptable(bytes, kind)) continue;
        // For a device language other than English, the order English, device ends with the
        // device's text, and so does device, English. Of two texts in the device's language the
        // later one wins.
        if (language == locale || (language == NewsFormat::FALLBACK_LANGUAGE && *chosen == nullptr))
            *chosen = Str::FromUTF8(bytes, 0, length);
    }
    return true;
}

bool NewsDecoder::IsAcceptable(ByteBuffer* bytes, TextKind kind) {
    if (kind == TextKind::Message) return NewsFormat::IsValidUtf8(bytes->GetData(), bytes->GetSize());
    const std::string_view text(reinterpret_cast<const char*>(bytes->GetData()), bytes->GetSize());
    return UrlPolicy::IsWebLink(text);
}

bool NewsDecoder::ReadPicture(BitStreamReader* in, Ptr<ByteBuffer>* picture) {
    if (!ReadTag(in, NewsFormat::TAG_PICTURE)) return false;
    const int length = ReadField(in, NewsFormat::PICTURE_LENGTH_BITS);
    if (length < 0) return false;
    // No picture is valid: the caller's pointer stays null.
    if (length == 0) return true;
    *picture = ReadAlignedBytes(in, length);
    return *picture != nullptr;
}

ByteBuffer* NewsDecoder::ReadAlignedBytes(BitStreamReader* in, int count) {
    if (!in->AlignPosition()) return nullptr;
    // Sizes and positions count bits. The length is compared with the data left before the buffer
    // is allocated, so a huge length field cannot cause a huge allocation; 44 bits left allow at
    // most 5 bytes.
    const int bitsLeft = in->GetSize() - in->GetPosition();
    if (bitsLeft < 0 || count > bitsLeft / 8) return nullptr;
    ByteBuffer* bytes = new ByteBuffer(count);
    in->ReadBytes(bytes, 0, count);
    return in->IsError() ? nullptr : bytes;
}

}  // namespace Kiv
