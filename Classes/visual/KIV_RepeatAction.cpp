#include "KIV_RepeatAction.h"

#include <cmath>

namespace Kiv {

void RepeatAction::Begin(FrameworkObject* owner, int flags, bool registerAction) {
    EffectAction::Begin(owner, flags, registerAction);
    duration = child->GetDurationTime() * count;
}

// At the start of each further cycle the child's progress falls back towards 0, so a sequence child walks
// its children backwards and returns each to its start.
void RepeatAction::Update(double progress) {
    if (progress >= 1.0) {
        child->DoUpdate(1.0);
        return;
    }
    double cycle = 1.0 / count;
    child->DoUpdate(std::fmod(progress, cycle) / cycle);
}

}  // namespace Kiv
