// The platform timer on the engine's scheduler: while started, a task calls the site every interval. Start
// and Stop may be called from inside the timer's own tick. Used by the device for its run and idle timers.
// On a platform that waits exactly (a native timer), the run timer fires only when the device frame is due:
// when an activity ticks or the frame period ends, never sooner than its interval after the previous fire,
// so unrelated ticks (the idle turns) do not change the frame cadence.
#pragma once

#include "KIV_PDTimeMeter.h"
#include "KIV_PDTimer.h"
#include "KIV_Ptr.h"
#include "vorra/Scheduler.h"

namespace Kiv {

class PDTimerImpl : public PDTimer {
public:
    ~PDTimerImpl() override;
    void Start(PDTimerSite* site, double interval) override;
    void Stop() override;

    static PDTimer* Create() { return new PDTimerImpl(); }

private:
    void OnTick();
    double SecondsUntilDeviceFrame() const;

    Ptr<PDTimerSite> site;
    vorra::TaskId task = 0;
    double interval = 0.0;
    Ptr<PDTimeMeter> sinceTick;
};

}  // namespace Kiv
