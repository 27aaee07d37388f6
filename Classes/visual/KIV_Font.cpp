#include "KIV_Font.h"

#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(Font, KIV_INIT_LEVEL_FONT);

Ptr<Font> Font::_defaultFont;
Ptr<Font> Font::_defaultBoldFont;

Font::Font(Str* fontName, double fontSize) : name(fontName), size(fontSize) {
    KIV_ASSERT(fontName != nullptr);
    path = fontName->GetString() + ".ttf";
}

Font* Font::Copy(double scale) {
    if (scale == 1.0) return this;
    return new Font(name, size * scale);
}

void Font::SetDefaultFonts(Font* font, Font* boldFont) {
    KIV_ASSERT(font != nullptr && boldFont != nullptr);
    _defaultFont = font;
    _defaultBoldFont = boldFont;
}

void Font::_KivInitClass() {
    _defaultFont = new Font(Str::Empty, INITIAL_DEFAULT_SIZE);
    _defaultBoldFont = new Font(Str::Empty, INITIAL_DEFAULT_SIZE);
}

}  // namespace Kiv
