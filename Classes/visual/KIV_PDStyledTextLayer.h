// The optional backend of a styled text that draws all the planes of its style itself. A platform that has
// one reports the styled-text capability (device property 0) and offers it through PDStyledTextWindow;
// without it a styled text draws one text backend per plane.
#pragma once

#include "KIV_PDLayer.h"
#include "KIV_Str.h"

namespace Kiv {

class Font;
class TextStyle;

class PDStyledTextLayer : public virtual PDLayer {
public:
    virtual void SetTextFontStyle(Str* text, Font* font, TextStyle* style) = 0;
    // The measured size of the current text in the current font, without the style's offsets, pixels.
    virtual double GetTextWidth() = 0;
    virtual double GetTextHeight() = 0;
};

}  // namespace Kiv
