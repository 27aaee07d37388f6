// The readable description a publisher writes for one news item, and its reader. One statement a line;
// a line that starts with '#' is a comment:
//
//   audience all | GAME            all games (files "<store>_All.*") or one game ("<store>_GAME.*")
//   stores CODE...                 the stores to write files for (default: gp amz sam)
//   subject GAME                   the game the news is about
//   id N                           the news id, 1 ... 255; a new item needs a new id
//   id-width N                     bits of an application id, 2 ... 15 (default 4)
//   targets GAME...                the games that take the item (none: every game)
//   more-targets GAME...           a second list with the same rule
//   message LANG TEXT              the text shown, per language (en ru de fr es it, or a locale code)
//   link LANG URL                  the http or https address "Get It Now!" opens, per language
//   picture [small|medium|large] FILE   the picture of one news file size, or of all three
//
// Games are named as in the maker's registry (VelmoraApps) or by id. Everything the downloader would refuse
// is refused here, with the line it is on.
#pragma once

#include <string>
#include <vector>

#include "KIV_NewsItem.h"

namespace Tintwell {

struct NewsDescription {
    NewsItem item;
    std::string audience = "All";  // the name in the file names
    std::vector<std::string> stores = {"gp", "amz", "sam"};
};

class NewsDescriptionReader {
public:
    // Reads the description; pictures are read from files relative to baseDir. False with "line N: reason"
    // (or a reason for the whole item) in error.
    static bool Read(const std::string& text, const std::string& baseDir, NewsDescription* out,
                     std::string* error);
};

}  // namespace Tintwell
