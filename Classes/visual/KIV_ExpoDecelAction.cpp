#include "KIV_ExpoDecelAction.h"

#include <cmath>

#include "KIV_Assert.h"

namespace Kiv {

ExpoDecelAction::ExpoDecelAction(Action* action, double curveBase) : EffectAction(action), base(curveBase) {
    KIV_ASSERT(curveBase > 0);
    normaliser = 1.0 - std::pow(base, -10.0);
}

// Only a normaliser above 0 normalises (the ease-in also takes one of exactly 0).
void ExpoDecelAction::Update(double progress) {
    double value = progress;
    if (progress > 0.0 && progress < 1.0) {
        value = 1.0 - std::pow(base, -10.0 * progress);
        if (normaliser > 0) value /= normaliser;
    }
    child->DoUpdate(value);
}

}  // namespace Kiv
