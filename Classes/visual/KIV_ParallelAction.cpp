#include "KIV_ParallelAction.h"

#include <algorithm>

namespace Kiv {

void ParallelAction::Begin(FrameworkObject* owner, int flags, bool registerAction) {
    CompositeAction::Begin(owner, flags, registerAction);
    maxDuration = 0.0;
    for (int i = 0; i < durations->GetCount(); ++i)
        maxDuration = std::max(maxDuration, GetChildDuration(i));
}

void ParallelAction::Update(double progress) {
    double time = progress * maxDuration;
    // A child's update may end the whole (a delegator stopping it); the others then keep their state.
    for (int i = 0; i < durations->GetCount() && IsRunning(); ++i) {
        double duration = GetChildDuration(i);
        actions->GetAt(i)->DoUpdate(time < duration && duration > 0 ? time / duration : 1.0);
    }
}

}  // namespace Kiv
