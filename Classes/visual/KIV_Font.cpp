/*
 * Makes fonts from a name and a size, and measures text through an installed function. The
 * constructor looks up the vertical adjustment by name, so FontBase's registry must exist before
 * the first font is made. All fonts share the static last measurement.
 */
#include "KIV_Font.h"

#include "KIV_Assert.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(Font, KIV_INIT_LEVEL_FONT);

Ptr<Font> Font::_defaultFont;
Ptr<Font> Font::_defaultBoldFont;
Font::TextMeasurer Font::_measurer = nullptr;
Font::DefaultSizeSource Font::_defaultSizeSource = nullptr;
Ptr<Font> Font::_lastFont;
Ptr<Str> Font::_lastText;
Ptr<Size> Font::_lastSize;

Font::Font(Str* fontName, double fontSize) : name(fontName), size(fontSize) {
    KIV_ASSERT(fontName != nullptr);
    path = fontName->GetString() + ".ttf";
    verticalAdjustment = FindVerticalAdjustment(fontName);
}

Font* Font::Copy(double scale) {
    if (scale == 1.0) return this;
    return new Font(name, size * scale);
}

Size* Font::_MeasureText(Str* text) {
    KIV_ASSERT(text != nullptr);
    Ptr<Str> measured = text;
    if (text->GetLength() == 1 && text->GetAt(0) == ' ') measured = Str::Create("-");
    // The three cache fields are set and cleared together, so testing _lastFont covers them all.
    // Name and size are compared, not the object, so an equal font made by Copy also hits.
    bool cached =
        _lastFont && _lastFont->name->Equals(name) && _lastFont->size == size && _lastText->Equals(measured);
    if (!cached) {
        KIV_ASSERT(_measurer != nullptr);
        _lastSize = _measurer(measured, this);
        _lastFont = this;
        _lastText = measured;
    }
    return new Size(_lastSize->GetWidth(), _lastSize->GetHeight());
}

Font* Font::CreateResourceFont(Str* fontName, double scale) {
    KIV_ASSERT(_defaultSizeSource != nullptr);
    // With a default text size of 10 and a scale of 2 this gives 10 × 2 × 1.2 = 24.
    return new Font(fontName, _defaultSizeSource() * scale * RESOURCE_FONT_SCALE);
}

Font* Font::CreateSystemFont(Str*, double) {
    KIV_ASSERT(false);
    return nullptr;
}

void Font::SetDefaultFonts(Font* font, Font* boldFont) {
    KIV_ASSERT(font != nullptr && boldFont != nullptr);
    _defaultFont = font;
    _defaultBoldFont = boldFont;
}

void Font::SetTextMeasurer(TextMeasurer measurer) {
    _measurer = measurer;
    _lastFont = nullptr;
    _lastText = nullptr;
    _lastSize = nullptr;
}

void Font::_KivInitClass() {
    // The constructor reads FontBase's map, so that is set up before the two defaults.
    _KivInitNode::RunPending(&FontBase::_KivInitClass);
    _defaultFont = new Font(Str::Empty, INITIAL_DEFAULT_SIZE);
    _defaultBoldFont = new Font(Str::Empty, INITIAL_DEFAULT_SIZE);
}

}  // namespace Kiv
