// The backend of a single-line text in one font and colour, drawn unscaled at the layer's top left.
#pragma once

#include "KIV_Color.h"
#include "KIV_PDLayer.h"
#include "KIV_Str.h"

namespace Kiv {

class Font;

class PDTextLayer : public virtual PDLayer {
public:
    virtual void SetText(Str* text) = 0;
    virtual void SetFont(Font* font) = 0;
    virtual void SetColor(Color* color) = 0;
    // The measured size of the current text in the current font, pixels.
    virtual double GetTextWidth() = 0;
    virtual double GetTextHeight() = 0;
};

}  // namespace Kiv
