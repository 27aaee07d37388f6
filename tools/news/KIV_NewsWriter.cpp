/*
 * Builds a file in two steps: WriteBody lays the item out as a bit stream in memory, and Seal puts
 * room for the header in front and has NewsFormat fill and scramble the result. The info file and
 * the news files share the start of the body, up to the target lists; only news files go on with
 * texts, links and a picture. The order and widths of the fields are the file format, so a change
 * here needs the same change in the code that decodes them.
 */
#include "KIV_NewsWriter.h"

#include <algorithm>

#include "KIV_BitStreamWriterOnByteStream.h"
#include "KIV_MemoryByteWriter.h"

using Kiv::NewsFormat;

namespace Tintwell {

namespace {

// An empty list still writes its tag and a count of 0. Ids take idWidth bits each, the width
// stored near the start of the body.
void WriteIds(Kiv::BitStreamWriter* out, int tag, const std::vector<int>& ids, int idWidth) {
    out->WriteUint(tag, NewsFormat::TAG_BITS);
    out->WriteUint(static_cast<int>(ids.size()), NewsFormat::COUNT_BITS);
    for (int id : ids)
        out->WriteUint(id, idWidth);
}

// Moves to a byte boundary first, so the data lies in whole bytes whatever bit fields came before.
void WriteBytes(Kiv::BitStreamWriter* out, const std::uint8_t* data, std::size_t size) {
    out->AlignPosition();
    for (std::size_t i = 0; i < size; ++i)
        out->WriteUint(data[i], 8);
}

void WriteTexts(Kiv::BitStreamWriter* out, int tag, const std::vector<NewsText>& texts) {
    out->WriteUint(tag, NewsFormat::TAG_BITS);
    out->WriteUint(static_cast<int>(texts.size()), NewsFormat::COUNT_BITS);
    for (const NewsText& t : texts) {
        out->WriteUint(t.language, NewsFormat::LANGUAGE_BITS);
        // The length is in bytes and stands before the alignment, so a reader has to align after
        // it and before the text.
        out->WriteUint(static_cast<int>(t.text.size()), NewsFormat::TEXT_LENGTH_BITS);
        WriteBytes(out, reinterpret_cast<const std::uint8_t*>(t.text.data()), t.text.size());
    }
}

// FNV-1a of the body: a key that differs from file to file and stays the same for the same file.
std::uint32_t KeyOf(const std::vector<std::uint8_t>& body) {
    // The arithmetic wraps at 32 bits by design, which unsigned types guarantee. An empty body
    // gives this start value, 0x811C9DC5.
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : body)
        h = (h ^ b) * 16777619u;
    return h;
}

}  // namespace

std::vector<std::uint8_t> NewsWriter::WriteBody(const NewsItem& item, bool info, NewsSize size) {
    // Held by its own pointer because the bytes are fetched from it after the bit writer is done.
    Kiv::Ptr<MemoryByteWriter> bytes = new MemoryByteWriter();
    Kiv::Ptr<Kiv::BitStreamWriter> out = new Kiv::BitStreamWriterOnByteStream(bytes);
    out->WriteUint(item.magic, NewsFormat::MAGIC_BITS);
    out->WriteUint(item.idWidth, NewsFormat::ID_WIDTH_BITS);
    // With a width of 0 an id would have no bits, so the subject and both target lists are left
    // out.
    if (item.idWidth > 0) out->WriteUint(item.subject, item.idWidth);
    out->WriteUint(item.newsId, NewsFormat::NEWS_ID_BITS);
    if (item.idWidth > 0) {
        WriteIds(out, NewsFormat::TAG_TARGETS, item.targets, item.idWidth);
        WriteIds(out, NewsFormat::TAG_MORE_TARGETS, item.moreTargets, item.idWidth);
    }
    if (!info) {
        WriteTexts(out, NewsFormat::TAG_MESSAGES, item.messages);
        WriteTexts(out, NewsFormat::TAG_LINKS, item.links);
        const std::vector<std::uint8_t>& picture = item.pictures[static_cast<int>(size)];
        out->WriteUint(NewsFormat::TAG_PICTURE, NewsFormat::TAG_BITS);
        out->WriteUint(static_cast<int>(picture.size()), NewsFormat::PICTURE_LENGTH_BITS);
        if (!picture.empty()) WriteBytes(out, picture.data(), picture.size());
    }
    // The bit fields need not end on a byte boundary, so the stream is closed before its bytes are
    // copied out.
    out->Close();
    return bytes->GetBytes();
}

std::vector<std::uint8_t> NewsWriter::Seal(const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> file(NewsFormat::HEADER_SIZE + body.size());
    std::copy(body.begin(), body.end(), file.begin() + NewsFormat::HEADER_SIZE);
    const std::uint32_t k = KeyOf(body);
    // Lowest byte first, spelled out by shifts so the key does not depend on the machine's byte
    // order: 0x811C9DC5 gives C5 9D 1C 81.
    const std::uint8_t key[NewsFormat::KEY_SIZE] = {
        static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k >> 16),
        static_cast<std::uint8_t>(k >> 24)};
    NewsFormat::Seal(file.data(), file.size(), key);
    return file;
}

std::vector<std::uint8_t> NewsWriter::WriteInfo(const NewsItem& item) {
    // The size is only a filler here, as an info body holds no picture.
    return Seal(WriteBody(item, true, NewsSize::Small));
}

std::vector<std::uint8_t> NewsWriter::WriteNews(const NewsItem& item, NewsSize size) {
    return Seal(WriteBody(item, false, size));
}

}  // namespace Tintwell
