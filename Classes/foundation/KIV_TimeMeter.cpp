/*
 * Adds up finished running stretches in accumulated and reads the current one from stretch: 5
 * seconds, a pause and 2 more seconds give 7.
 */
#include "KIV_TimeMeter.h"

#include "KIV_Assert.h"

namespace Kiv {

TimeMeter::TimeMeter(FrameworkObject* meterOwner) : accumulated(0.0), systemPaused(false) {
    KIV_ASSERT(meterOwner != nullptr);
    owner = new WeakRef<FrameworkObject>(meterOwner);
    systemPaused = !meterOwner->IsActive();
    stretch = new PDTimeMeter();
    meterOwner->AddTimeMeter(this);
}

double TimeMeter::GetElapsedTime() const {
    if (systemPaused) return accumulated;
    return accumulated + stretch->GetElapsedTime();
}

double TimeMeter::GetElapsedTimeAndReset() {
    double elapsed = GetElapsedTime();
    accumulated = 0.0;
    // While paused the stretch can be left alone, as SystemResume restarts it.
    if (!systemPaused) stretch->Restart();
    return elapsed;
}

void TimeMeter::Reset() {
    accumulated = 0.0;
    stretch->Restart();
}

void TimeMeter::SystemPause() {
    if (systemPaused) return;
    accumulated += stretch->GetElapsedTime();
    systemPaused = true;
}

void TimeMeter::SystemResume() {
    if (!systemPaused) return;
    systemPaused = false;
    // Without this restart the time spent paused would be counted as well.
    stretch->Restart();
}

FrameworkObject* TimeMeter::GetOwner() const {
    return owner->GetObject();
}

}  // namespace Kiv
