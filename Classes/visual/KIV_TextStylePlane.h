// One drawing of a styled text: a colour and an offset in pixels from the text's top left.
#pragma once

#include "KIV_Color.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Kiv {

class TextStylePlane : public Object {
public:
    // Offsets are at least 0.
    TextStylePlane(Color* color, int xOffset, int yOffset);

    Color* GetColor() const { return color; }
    int GetXOffset() const { return xOffset; }
    int GetYOffset() const { return yOffset; }

private:
    Ptr<Color> color;
    int xOffset;
    int yOffset;
};

}  // namespace Kiv
