// Exponential ease-in of its child's progress: slow at first, fast at the end.
#pragma once

#include "KIV_EffectAction.h"

namespace Kiv {

class ExpoAccelAction : public EffectAction {
public:
    // Base 2.0, no normalisation.
    explicit ExpoAccelAction(Action* action) : EffectAction(action) {}
    // base > 0; the curve is normalised to start at 0.
    ExpoAccelAction(Action* action, double curveBase);

    // The offset subtracted from the curve: the single-precision 0.001 widened to double.
    static constexpr double OFFSET = static_cast<double>(0.001f);

protected:
    void Update(double progress) override;

private:
    double base = 2.0;
    double normaliser = -1.0;  // below 0: no normalisation
};

}  // namespace Kiv
