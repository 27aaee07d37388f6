#include "KIV_TimedActivity.h"

#include "KIV_Assert.h"

namespace Kiv {

TimedActivity::TimedActivity(FrameworkObject* ownerObject, int activityFlags) : flags(activityFlags) {
    KIV_ASSERT(ownerObject != nullptr);
    owner = new WeakRef<FrameworkObject>(ownerObject);
}

FrameworkObject* TimedActivity::GetOwner() {
    // The owner, if alive, is not destroyed before the end of the frame, so a raw pointer is safe here.
    return owner->GetObject().Get();
}

void TimedActivity::Pause() {
    KIV_ASSERT(running);
    paused = true;
}

void TimedActivity::Resume() {
    KIV_ASSERT(running);
    paused = false;
}

void TimedActivity::SystemPause() {
    KIV_ASSERT(running);
    systemPaused = true;
}

void TimedActivity::SystemResume() {
    KIV_ASSERT(running);
    systemPaused = false;
}

void TimedActivity::SetTimerInterval(double seconds) {
    KIV_ASSERT(seconds >= 0);
    KIV_ASSERT(!running);
    interval = seconds;
}

double TimedActivity::GetElapsedTime() {
    KIV_ASSERT(running);
    return elapsed;
}

double TimedActivity::GetLeftTime() {
    KIV_ASSERT(running);
    return interval > elapsed ? interval - elapsed : 0.0;
}

void TimedActivity::StartTimer() {
    StopTimer(false);
    FrameworkObject* ownerObject = GetOwner();
    KIV_ASSERT(ownerObject != nullptr);
    elapsed = 0.0;
    running = true;
    paused = false;
    aborted = false;
    systemPaused = !ownerObject->IsActive();
    RegisterActivity();
}

void TimedActivity::StopTimer(bool wasAborted) {
    if (!running) return;
    UnregisterActivity();
    running = false;
    aborted = wasAborted;
}

double TimedActivity::CalcFSec() {
    KIV_ASSERT(running);
    double seconds = elapsed;
    elapsed = 0.0;
    return seconds;
}

void TimedActivity::Process(double dt) {
    KIV_ASSERT(running);
    if (paused || systemPaused) return;
    elapsed += dt;
    if (elapsed >= interval) HandleTick();
}

}  // namespace Kiv
