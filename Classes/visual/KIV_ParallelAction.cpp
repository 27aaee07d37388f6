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
    for (int i = 0; i < durations->GetCount(); ++i) {
        double duration = GetChildDuration(i);
        actions->GetAt(i)->DoUpdate(time < duration && duration > 0 ? time / duration : 1.0);
    }
}

}  // namespace Kiv
