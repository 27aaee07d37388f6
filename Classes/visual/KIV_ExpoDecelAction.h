// Exponential ease-out of its child's progress: fast at first, slow at the end.
#pragma once

#include "KIV_EffectAction.h"

namespace Kiv {

class ExpoDecelAction : public EffectAction {
public:
    // Base 2.0, no normalisation.
    explicit ExpoDecelAction(Action* action) : EffectAction(action) {}
    // base > 0; the curve is normalised to end at 1.
    ExpoDecelAction(Action* action, double curveBase);

protected:
    void Update(double progress) override;

private:
    double base = 2.0;
    double normaliser = -1.0;  // 0 or below: no normalisation
};

}  // namespace Kiv
