/*
 * Ties the controller's active state to the device's, so calls it owns begin system-paused while
 * the device is inactive.
 */
#include "KIV_Controller.h"

#include "KIV_Device.h"

namespace Kiv {

bool Controller::IsActive() {
    return Device::IsActive();
}

}  // namespace Kiv
