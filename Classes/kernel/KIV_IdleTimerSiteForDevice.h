// The idle timer's receiver: gives the idle calls one turn with the device's idle budget.
#pragma once

#include "KIV_IdleCallControl.h"
#include "KIV_PDTimerSite.h"
#include "KIV_Ptr.h"

namespace Kiv {

class IdleTimerSiteForDevice : public PDTimerSite {
public:
    explicit IdleTimerSiteForDevice(IdleCallControl* control) : control(control) {}
    void OnTimer() override;

private:
    Ptr<IdleCallControl> control;
};

}  // namespace Kiv
