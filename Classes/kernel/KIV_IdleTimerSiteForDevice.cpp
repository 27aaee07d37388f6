/*
 * Forwards each idle timer tick to the activity manager with its stored control.
 */
#include "KIV_IdleTimerSiteForDevice.h"

#include "KIV_ActivityManager.h"

namespace Kiv {

void IdleTimerSiteForDevice::OnTimer() {
    ActivityManager::ProcessIdleCalls(control);
}

}  // namespace Kiv
