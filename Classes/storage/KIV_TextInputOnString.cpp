/*
 * Walks a position through the owned text; both read methods take the next line's bounds from
 * NextLine and copy out that range.
 */
#include "KIV_TextInputOnString.h"

#include <utility>

namespace Kiv {

TextInputOnString::TextInputOnString(std::string text, std::size_t start)
    : text(std::move(text)), position(start) {}

bool TextInputOnString::NextLine(std::size_t* begin, std::size_t* length) {
    // A final line feed adds no empty line: "a\n" yields "a", then position 2 equals the size and
    // reading ends.
    if (position >= text.size()) return false;
    const std::size_t feed = text.find('\n', position);
    const std::size_t end = feed == std::string::npos ? text.size() : feed;
    std::size_t kept = end;
    // Stops at position, so a line of nothing but carriage returns becomes empty without reaching
    // back into the previous line.
    while (kept > position && text[kept - 1] == '\r')
        --kept;
    *begin = position;
    *length = kept - position;
    position = feed == std::string::npos ? text.size() : feed + 1;
    return true;
}

Str* TextInputOnString::ReadLine() {
    std::size_t begin = 0, length = 0;
    if (!NextLine(&begin, &length)) return nullptr;
    return Str::FromBytes(text.data() + begin, static_cast<int>(length));
}

bool TextInputOnString::ReadLineInto(std::string* line) {
    std::size_t begin = 0, length = 0;
    if (!NextLine(&begin, &length)) return false;
    line->assign(text, begin, length);
    return true;
}

void TextInputOnString::Close() {
    text.clear();
    position = 0;
}

}  // namespace Kiv
