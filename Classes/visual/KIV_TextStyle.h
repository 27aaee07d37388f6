// How a styled text is drawn: the same text once per plane, each in its colour at its offset, in array order
// (later planes on top). Shadows, outlines, contrast rims and faux bold are styles; so are the shared plain
// white and black ones. Immutable and shared freely between layers.
#pragma once

#include "KIV_Array.h"
#include "KIV_Color.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_TextStylePlane.h"

namespace Kiv {

class TextStyle : public Object {
public:
    // At least one plane.
    explicit TextStyle(Array<TextStylePlane*>* planes);

    int GetPlaneCount() const { return planes->GetCount(); }
    TextStylePlane* GetPlane(int index) const { return planes->GetAt(index); }
    int GetMaxXOffset() const { return maxXOffset; }
    int GetMaxYOffset() const { return maxYOffset; }

    // --- Factories ---
    static TextStyle* Create(Color* color);
    // color1 at (x1, y1) under color2 at (x2, y2).
    static TextStyle* CreateTwo(Color* color1, int x1, int y1, Color* color2, int x2, int y2);
    // The colour at every offset of a width × height block, row by row (each at least 1).
    static TextStyle* CreateBold(Color* color, int width, int height);
    // The outline colour around a width × height block of the colour, outlineX and outlineY thick (all four
    // at least 1): first the outline's offsets, row by row, then the block's.
    static TextStyle* CreateOutline(Color* color, Color* outlineColor, int width, int height, int outlineX,
                                    int outlineY);
    // A rim of the contrast colour at the four diagonal offsets around the colour at (1, 1).
    static TextStyle* CreateContrast(Color* color, Color* contrastColor);
    // The shared one-plane styles, made on first use and kept.
    static TextStyle* CreateWhite();
    static TextStyle* CreateBlack();

    static void _KivInitClass();

private:
    Ptr<Array<TextStylePlane*>> planes;
    int maxXOffset = 0;
    int maxYOffset = 0;

    static Ptr<TextStyle> _white;
    static Ptr<TextStyle> _black;
};

}  // namespace Kiv
