// The portable receiver of the kernel's lifecycle: relays prepare, initialisation, frames, pause, resume,
// size changes and shutdown to the device, the controller and the listeners.
#pragma once

#include "KIV_DelegatorTarget.h"
#include "KIV_PDDeviceSite.h"

namespace Kiv {

class DeviceSiteImpl : public DelegatorTarget, public PDDeviceSite {
public:
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    void OnPrepare(PDDevice* device, Controller* controller) override;
    void OnInitialize() override;
    void OnPause() override;
    void OnResume() override;
    void OnShutdown() override;
    // Runs the device frame unless the run timer drives it.
    void OnFrameTimer(double seconds) override;
    void OnScreenSizeChanged(PDScreen* screen) override;

    // The controller's OnInitApp, then every listener's, then the full frame rate for 3 s.
    void CallInitAppOnController();
};

}  // namespace Kiv
