// One news item as the producer writes it: who it is about and for, its texts and links per language, and
// its picture in the three sizes. Fields are written as they stand (masked to their widths), so tests can
// make malformed files; the description reader is what keeps a publisher's items valid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KIV_NewsFormat.h"

namespace Tintwell {

struct NewsText {
    int language = 1;  // a locale code: 1 English, 2 Russian, 3 German, 4 French, 5 Spanish, 6 Italian
    std::string text;
};

// The three news files besides the info file, by the screen size they are made for.
enum class NewsSize { Small, Medium, Large };
inline constexpr std::array<NewsSize, 3> NEWS_SIZES = {NewsSize::Small, NewsSize::Medium, NewsSize::Large};

struct NewsItem {
    int magic = Kiv::NewsFormat::MAGIC;
    int idWidth = 4;
    int subject = 0;  // the game the news is about
    int newsId = 0;
    std::vector<int> targets;      // empty: every game takes it
    std::vector<int> moreTargets;  // a second list with the same rule
    std::vector<NewsText> messages;
    std::vector<NewsText> links;
    std::array<std::vector<std::uint8_t>, 3> pictures;  // by NewsSize; empty: none
};

}  // namespace Tintwell
