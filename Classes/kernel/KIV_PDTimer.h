// The platform timer: calls its site every interval while started. The device runs its run timer and its
// idle timer on it; the backend supplies the implementation on the engine's scheduler.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDTimerSite.h"

namespace Kiv {

class PDTimer : public virtual Object {
public:
    // Stops first, then calls site->OnTimer() every interval seconds.
    virtual void Start(PDTimerSite* site, double interval) = 0;
    // Drops the site; nothing when stopped.
    virtual void Stop() = 0;

    // A new timer of the installed backend.
    static PDTimer* Create();
    // Installed once by the backend before the device starts timers (and by tests).
    static void SetFactory(PDTimer* (*factory)());

private:
    static PDTimer* (*_factory)();
};

}  // namespace Kiv
