// The platform timer on the engine's scheduler: while started, a task calls the site every interval. Start
// and Stop may be called from inside the timer's own tick. Used by the device for its run and idle timers.
#pragma once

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
    // Started timers other than the device frame's run timer: their cadence (the idle turns) needs engine
    // ticks even while the frame rate is low.
    static int GetCadenceTimerCount() { return cadenceTimers; }

private:
    void OnTick();
    static void CountCadenceTimer(int change);

    Ptr<PDTimerSite> site;
    vorra::TaskId task = 0;
    bool cadence = false;

    static inline int cadenceTimers = 0;
};

}  // namespace Kiv
