#include "KIV_SequentialAction.h"

namespace Kiv {

void SequentialAction::Begin(FrameworkObject* owner, int flags, bool registerAction) {
    CompositeAction::Begin(owner, flags, registerAction);
    totalDuration = 0.0;
    lastTime = -1.0;
    starts->SetSize(durations->GetCount());
    for (int i = 0; i < durations->GetCount(); ++i) {
        starts->SetAt(i, totalDuration);
        totalDuration += GetChildDuration(i);
    }
}

void SequentialAction::Update(double progress) {
    double time = progress * totalDuration;
    if (time == lastTime) return;
    int count = durations->GetCount();
    // A child's update may end the sequence (a delegator finishing it); the walk stops there, so the
    // remaining children keep the state that end gave them.
    if (time > lastTime) {
        for (int i = 0; i < count && IsRunning(); ++i)
            UpdateChild(i, time);
    } else {
        for (int i = count - 1; i >= 0 && IsRunning(); --i)
            UpdateChild(i, time);
    }
    if (IsRunning()) lastTime = time;
}

void SequentialAction::UpdateChild(int index, double time) {
    Action* child = actions->GetAt(index);
    double start = starts->GetAt(index);
    double duration = GetChildDuration(index);
    if (time < start) {
        if (lastTime >= start) child->DoUpdate(0.0);
    } else if (time < start + duration) {
        child->DoUpdate(duration == 0 ? 1.0 : (time - start) / duration);
    } else if (lastTime < start + duration) {
        child->DoUpdate(1.0);
    }
}

}  // namespace Kiv
