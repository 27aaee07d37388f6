/*
 * Runs one device frame for each tick of its timer.
 */
#include "KIV_RunTimerSiteForDevice.h"

#include "KIV_Device.h"

namespace Kiv {

void RunTimerSiteForDevice::OnTimer() {
    Device::HandleFrame();
}

}  // namespace Kiv
