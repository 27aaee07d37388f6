#include "KIV_ExpoAccelAction.h"

#include <cmath>

#include "KIV_Assert.h"

namespace Kiv {

ExpoAccelAction::ExpoAccelAction(Action* action, double curveBase) : EffectAction(action), base(curveBase) {
    KIV_ASSERT(curveBase > 0);
    normaliser = std::pow(base, -10.0) - OFFSET;
}

// A normaliser of exactly 0 still normalises (unlike the ease-out, which needs one above 0).
void ExpoAccelAction::Update(double progress) {
    double value = progress;
    if (progress > 0.0 && progress < 1.0) {
        value = std::pow(base, 10.0 * (progress - 1.0)) - OFFSET;
        if (normaliser >= 0) value = (value - normaliser) / (1.0 - normaliser);
        if (value < 0) value = 0.0;
    }
    child->DoUpdate(value);
}

}  // namespace Kiv
