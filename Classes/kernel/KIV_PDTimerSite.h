// Receiver of a platform timer's ticks: the device's run and idle timers.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PDTimerSite : public virtual Object {
public:
    virtual void OnTimer() = 0;
};

}  // namespace Kiv
