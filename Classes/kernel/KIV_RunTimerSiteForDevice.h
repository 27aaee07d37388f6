// The run timer's receiver: at low frame rates the device frame runs from this timer.
#pragma once

#include "KIV_PDTimerSite.h"

namespace Kiv {

class RunTimerSiteForDevice : public PDTimerSite {
public:
    void OnTimer() override;
};

}  // namespace Kiv
