// Reads the lines of an image list (".imglist"): a page line "@file" names the page image of the item
// lines "name@x@y@width@height" that follow it. The kernel's image registration reads every shipped list
// with it and stops at the first fault; the parser itself only reports, so any text can be examined.
#pragma once

namespace Kiv {

class ImageListParser {
public:
    enum class Fault {
        NONE,
        ITEM_BEFORE_PAGE,
        MISSING_AT,
        NEGATIVE_X,
        NEGATIVE_Y,
        WIDTH_NOT_POSITIVE,
        HEIGHT_NOT_POSITIVE
    };

    // One parsed line. name points into the parsed text: the page file name, or the item's short name.
    struct Line {
        bool isPage = false;
        const char* name = nullptr;
        int nameLength = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Parses one line (without its line end). A page line is accepted anywhere; an item line only after
    // one. line is filled only when the answer is NONE.
    Fault Parse(const char* text, Line* line);

    // A number read as atoi reads it: leading blanks, an optional sign, digits up to the first non-digit,
    // no digits give 0. A value beyond the int range stays at the nearest end instead of wrapping.
    static int ReadNumber(const char* text);

private:
    bool hasPage = false;
};

}  // namespace Kiv
