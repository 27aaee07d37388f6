/*
 * Describes a text style as a list of planes, each a colour with a pixel offset, and builds the
 * common kinds. The factories fill a plane array and hand it to the constructor, which refuses an
 * empty list and records the largest offsets, used by StyledText to centre the planes. Plain white
 * and black styles are made on first request and shared after that.
 */
#include "KIV_TextStyle.h"

#include <algorithm>

#include "KIV_Assert.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(TextStyle, KIV_INIT_LEVEL_DEFAULT);

Ptr<TextStyle> TextStyle::_white;
Ptr<TextStyle> TextStyle::_black;

namespace {

void AddPlane(Array<TextStylePlane*>* planes, Color* color, int x, int y) {
    planes->Add(Ptr<TextStylePlane>(new TextStylePlane(color, x, y)));
}

}  // namespace

TextStyle::TextStyle(Array<TextStylePlane*>* stylePlanes) : planes(stylePlanes) {
    KIV_ASSERT(stylePlanes != nullptr && stylePlanes->GetCount() > 0);
    for (TextStylePlane* plane : *stylePlanes) {
        KIV_ASSERT(plane != nullptr);
        maxXOffset = std::max(maxXOffset, plane->GetXOffset());
        maxYOffset = std::max(maxYOffset, plane->GetYOffset());
    }
}

TextStyle* TextStyle::Create(Color* color) {
    Ptr<Array<TextStylePlane*>> planes = new Array<TextStylePlane*>();
    AddPlane(planes, color, 0, 0);
    return new TextStyle(planes);
}

TextStyle* TextStyle::CreateTwo(Color* color1, int x1, int y1, Color* color2, int x2, int y2) {
    Ptr<Array<TextStylePlane*>> planes = new Array<TextStylePlane*>();
    AddPlane(planes, color1, x1, y1);
    AddPlane(planes, color2, x2, y2);
    return new TextStyle(planes);
}

TextStyle* TextStyle::CreateBold(Color* color, int width, int height) {
    KIV_ASSERT(width >= 1 && height >= 1);
    Ptr<Array<TextStylePlane*>> planes = new Array<TextStylePlane*>();
    // A width of 2 and a height of 1 give planes at (0, 0) and (1, 0); 1 × 1 is the plain style.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            AddPlane(planes, color, x, y);
    }
    return new TextStyle(planes);
}

TextStyle* TextStyle::CreateOutline(Color* color, Color* outlineColor, int width, int height, int outlineX,
                                    int outlineY) {
    KIV_ASSERT(width >= 1 && height >= 1 && outlineX >= 1 && outlineY >= 1);
    // Tells whether a cell belongs to the body of the text. With all four sizes 1 the grid is 3 ×
    // 3: the body is (1, 1) and the other 8 cells are outline.
    auto inner = [&](int x, int y) {
        return x >= outlineX && x < outlineX + width && y >= outlineY && y < outlineY + height;
    };
    Ptr<Array<TextStylePlane*>> planes = new Array<TextStylePlane*>();
    for (int y = 0; y < height + 2 * outlineY; ++y) {
        for (int x = 0; x < width + 2 * outlineX; ++x) {
            if (!inner(x, y)) AddPlane(planes, outlineColor, x, y);
        }
    }
    // The body planes follow the outline planes in the list, and StyledText adds its backends in
    // list order.
    for (int y = outlineY; y < outlineY + height; ++y) {
        for (int x = outlineX; x < outlineX + width; ++x)
            AddPlane(planes, color, x, y);
    }
    return new TextStyle(planes);
}

TextStyle* TextStyle::CreateContrast(Color* color, Color* contrastColor) {
    KIV_ASSERT(contrastColor != nullptr);
    Ptr<Array<TextStylePlane*>> planes = new Array<TextStylePlane*>();
    // Four copies sit diagonally around the coloured plane at (1, 1). The largest offset is 2, so
    // StyledText shifts by 1 and the coloured plane lands exactly on the text's position.
    AddPlane(planes, contrastColor, 0, 0);
    AddPlane(planes, contrastColor, 2, 0);
    AddPlane(planes, contrastColor, 0, 2);
    AddPlane(planes, contrastColor, 2, 2);
    AddPlane(planes, color, 1, 1);
    return new TextStyle(planes);
}

TextStyle* TextStyle::CreateWhite() {
    // Callers get the same object each time until _KivInitClass clears it, so setting it again on
    // a StyledText that has it changes nothing.
    if (!_white) _white = Create(Color::White);
    return _white;
}

TextStyle* TextStyle::CreateBlack() {
    if (!_black) _black = Create(Color::Black);
    return _black;
}

void TextStyle::_KivInitClass() {
    _white = nullptr;
    _black = nullptr;
}

}  // namespace Kiv
