/*
 * Keeps one static map from font name to adjustment, which _KivInitClass has to create before a
 * name is registered or looked up.
 */
#include "KIV_FontBase.h"

#include "KIV_Assert.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(FontBase, KIV_INIT_LEVEL_DEFAULT);

Ptr<Map<Str*, Double*>> FontBase::_verticalAdjustments;

void FontBase::AdjustFontVerticalPosition(Str* name, double adjustment) {
    KIV_ASSERT(name != nullptr);
    KIV_ASSERT(!_verticalAdjustments->ContainsKey(name));
    _verticalAdjustments->AddNew(name, Ptr<Double>(new Double(adjustment)));
}

double FontBase::FindVerticalAdjustment(Str* name) {
    KIV_ASSERT(name != nullptr);
    // An unknown name answers the null passed here and ends as 0.0, an unshifted font.
    Double* adjustment = _verticalAdjustments->TryGet(name, nullptr);
    return adjustment != nullptr ? adjustment->Get() : 0.0;
}

void FontBase::_KivInitClass() {
    _verticalAdjustments = new Map<Str*, Double*>();
}

}  // namespace Kiv
