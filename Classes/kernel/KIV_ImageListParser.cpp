/*
 * Reads an image list line by line: a line starting with @ opens a page, and other lines are items
 * of the form name@x@y@width@height. The hasPage flag carries over between calls, so a page line
 * must come before the first item. Names point into the caller's text, which must outlive the
 * Line.
 */
#include "KIV_ImageListParser.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Kiv {

namespace {

constexpr char SEPARATOR = '@';
constexpr int NUMBER_COUNT = 4;

}  // namespace

int ImageListParser::ReadNumber(const char* text) {
    // strtol saturates at the long range, which holds the int range.
    const long value = std::strtol(text, nullptr, 10);
    // Clamped because a plain cast could turn 4294967297 into 1 where long has 64 bits.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

ImageListParser::Fault ImageListParser::Parse(const char* text, Line* line) {
    if (text[0] == SEPARATOR) {
        hasPage = true;
        *line = Line{};
        line->isPage = true;
        line->name = text + 1;
        line->nameLength = static_cast<int>(std::strlen(text + 1));
        return Fault::NONE;
    }
    if (!hasPage) return Fault::ITEM_BEFORE_PAGE;
    int numbers[NUMBER_COUNT];
    const char* at = text;
    for (int& number : numbers) {
        at = std::strchr(at, SEPARATOR);
        if (at == nullptr) return Fault::MISSING_AT;
        ++at;
        // Reading stops at the next @, and an empty field gives 0, so "a@1@2@@5" ends in
        // WIDTH_NOT_POSITIVE.
        number = ReadNumber(at);
    }
    if (numbers[0] < 0) return Fault::NEGATIVE_X;
    if (numbers[1] < 0) return Fault::NEGATIVE_Y;
    if (numbers[2] <= 0) return Fault::WIDTH_NOT_POSITIVE;
    if (numbers[3] <= 0) return Fault::HEIGHT_NOT_POSITIVE;
    *line = Line{false,      text,       static_cast<int>(std::strchr(text, SEPARATOR) - text),
                 numbers[0], numbers[1], numbers[2],
                 numbers[3]};
    return Fault::NONE;
}

}  // namespace Kiv
