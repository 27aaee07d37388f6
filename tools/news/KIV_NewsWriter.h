// Writes news files from a NewsItem in the layout the news downloader reads: the body through the runtime's
// bit writer, then the header's key and checks and the scrambling through NewsFormat::Seal.
#pragma once

#include <cstdint>
#include <vector>

#include "KIV_NewsItem.h"

namespace Tintwell {

class NewsWriter {
public:
    // The info file: the header fields and the target lists only.
    static std::vector<std::uint8_t> WriteInfo(const NewsItem& item);
    // The news file of one size: everything, with that size's picture.
    static std::vector<std::uint8_t> WriteNews(const NewsItem& item, NewsSize size);
    // The plain body (before sealing) of either; exposed for tests that damage a body before sealing it.
    static std::vector<std::uint8_t> WriteBody(const NewsItem& item, bool info, NewsSize size);
    // Header and scrambling around a plain body; the key is derived from the body, so output is repeatable.
    static std::vector<std::uint8_t> Seal(const std::vector<std::uint8_t>& body);
};

}  // namespace Tintwell
