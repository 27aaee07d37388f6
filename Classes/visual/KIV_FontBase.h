// The registry of the fonts' vertical adjustments: for a font name, the fraction of the text height by which
// text in that font is moved down when placed (a face whose glyphs sit high in their box). Fonts read it when
// they are made, so an adjustment is registered before the fonts that use it.
#pragma once

#include "KIV_Double.h"
#include "KIV_Map.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class FontBase : public Object {
public:
    // A name may be registered once only.
    static void AdjustFontVerticalPosition(Str* name, double adjustment);
    // 0 for a name without adjustment.
    static double FindVerticalAdjustment(Str* name);

    static void _KivInitClass();

private:
    static Ptr<Map<Str*, Double*>> _verticalAdjustments;
};

}  // namespace Kiv
