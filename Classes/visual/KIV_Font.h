// An immutable font description: a shipped font file named without its ".ttf" (the empty name is the
// platform's default face) at a size in pixels, and the application's default and default bold fonts.
// Windows measure text in it through their backend.
#pragma once

#include <string>

#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Font : public Object {
public:
    static constexpr double INITIAL_DEFAULT_SIZE = 13;

    Font(Str* name, double size);

    Str* GetName() const { return name; }
    // The font file: the name followed by ".ttf".
    const std::string& GetPath() const { return path; }
    double GetSize() const { return size; }
    // This font when scale is exactly 1, otherwise the same name at size × scale.
    Font* Copy(double scale);

    static Font* CreateDefault(double scale) { return _defaultFont->Copy(scale); }
    static Font* CreateDefaultBold(double scale) { return _defaultBoldFont->Copy(scale); }
    static void SetDefaultFonts(Font* font, Font* boldFont);

    static void _KivInitClass();

private:
    Ptr<Str> name;
    std::string path;
    double size;

    static Ptr<Font> _defaultFont;
    static Ptr<Font> _defaultBoldFont;
};

}  // namespace Kiv
