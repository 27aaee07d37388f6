// The common core of delayed calls, repeated calls and timers: an activity that ticks once its owner's
// scaled time reaches an interval. The activity manager advances it from every device frame.
#pragma once

#include "KIV_FrameActivity.h"
#include "KIV_FrameworkObject.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class TimedActivity : public FrameActivity {
public:
    // Not running until StartTimer; the owner is required.
    TimedActivity(FrameworkObject* owner, int flags);

    // --- Activity ---
    FrameworkObject* GetOwner() override;
    int GetFlags() override { return flags; }
    bool IsRunning() override { return running; }
    bool IsPaused() override { return running && paused; }
    bool IsAborted() override { return aborted; }
    bool IsSystemPaused() override { return running && systemPaused; }
    void Pause() override;
    void Resume() override;
    void SystemPause() override;
    void SystemResume() override;
    void Cancel() override { StopTimer(true); }
    void Stop() override { StopTimer(true); }
    void Finish() override { StopTimer(true); }

    // --- Timing ---
    double GetTimerInterval() const { return interval; }
    // Only while stopped; never negative.
    void SetTimerInterval(double seconds);
    double GetElapsedTime();
    // The time until the next tick, at least 0.
    double GetLeftTime();
    // Restarts the count from 0 and registers the activity with its owner and the manager.
    void StartTimer();
    // Unregisters a running activity; aborted tells whether the stop was forced.
    void StopTimer(bool aborted);
    // The time counted since the start or the last tick; the count restarts from 0.
    double CalcFSec();
    // Counts dt unless paused; ticks once the interval is reached. The surplus is not carried over.
    void Process(double dt) override;

protected:
    virtual void RegisterActivity() = 0;
    virtual void UnregisterActivity() = 0;
    virtual void HandleTick() = 0;

private:
    Ptr<WeakRef<FrameworkObject>> owner;
    double interval = 1.0;
    int flags;
    double elapsed = 0.0;
    bool running = false;
    bool systemPaused = false;
    bool paused = false;
    bool aborted = false;
};

}  // namespace Kiv
