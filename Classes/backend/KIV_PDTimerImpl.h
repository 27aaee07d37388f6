// The platform timer on the engine's scheduler: while started, a task calls the site every interval. Start
// and Stop may be called from inside the timer's own tick.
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
    bool IsStarted() const { return site != nullptr; }

    static PDTimer* Create() { return new PDTimerImpl(); }

private:
    void OnTick();

    Ptr<PDTimerSite> site;
    vorra::TaskId task = 0;
};

}  // namespace Kiv
