// An immutable font description: a shipped font file named without its ".ttf" (the empty name is the
// platform's default face) at a size in pixels, with the vertical adjustment registered for its name; the
// application's default and default bold fonts; and the one measuring path of all text, cached one entry
// deep. Windows measure text in it through their backend; the text backend installs the measurer.
#pragma once

#include <string>

#include "KIV_FontBase.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Size.h"
#include "KIV_Str.h"

namespace Kiv {

class Font : public FontBase {
public:
    static constexpr double INITIAL_DEFAULT_SIZE = 13;
    // A resource font is the platform's default text size times this, times the caller's scale.
    static constexpr double RESOURCE_FONT_SCALE = 1.2;

    // How the platform measures a text in a font: width and height in pixels, each on its own.
    using TextMeasurer = Size* (*)(Str* text, Font* font);
    // The platform's default text size in pixels.
    using DefaultSizeSource = int (*)();

    Font(Str* name, double size);

    Str* GetName() const { return name; }
    // The font file: the name followed by ".ttf".
    const std::string& GetPath() const { return path; }
    double GetSize() const { return size; }
    // Fraction of the text height by which text in this font is placed lower.
    double GetVerticalAdjustment() const { return verticalAdjustment; }
    // This font when scale is exactly 1, otherwise the same name at size × scale.
    Font* Copy(double scale);

    // A new size of the text in this font. A lone space measures as "-", so that it has a width; the same
    // text in a font of equal name and size as the last time answers the last result without measuring.
    Size* _MeasureText(Str* text);

    static Font* CreateDefault(double scale) { return _defaultFont->Copy(scale); }
    static Font* CreateDefaultBold(double scale) { return _defaultBoldFont->Copy(scale); }
    // The named font at the platform's default text size × scale × RESOURCE_FONT_SCALE.
    static Font* CreateResourceFont(Str* name, double scale);
    // Fonts of the system are not available here: a programming error.
    static Font* CreateSystemFont(Str* name, double size);
    static void SetDefaultFonts(Font* font, Font* boldFont);

    // Installed by the text backend; replacing the measurer empties the measurement cache.
    static void SetTextMeasurer(TextMeasurer measurer);
    static TextMeasurer GetTextMeasurer() { return _measurer; }
    static void SetDefaultSizeSource(DefaultSizeSource source) { _defaultSizeSource = source; }
    static DefaultSizeSource GetDefaultSizeSource() { return _defaultSizeSource; }

    static void _KivInitClass();

private:
    Ptr<Str> name;
    std::string path;
    double size;
    double verticalAdjustment;

    static Ptr<Font> _defaultFont;
    static Ptr<Font> _defaultBoldFont;
    static TextMeasurer _measurer;
    static DefaultSizeSource _defaultSizeSource;
    static Ptr<Font> _lastFont;
    static Ptr<Str> _lastText;
    static Ptr<Size> _lastSize;
};

}  // namespace Kiv
