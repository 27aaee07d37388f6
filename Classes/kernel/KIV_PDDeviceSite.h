// The portable receiver of the kernel's lifecycle events; implemented by DeviceSiteImpl.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Controller;
class PDDevice;
class PDScreen;

class PDDeviceSite : public virtual Object {
public:
    virtual void OnPrepare(PDDevice* device, Controller* controller) = 0;
    virtual void OnInitialize() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnShutdown() = 0;
    virtual void OnFrameTimer(double seconds) = 0;
    virtual void OnScreenSizeChanged(PDScreen* screen) = 0;
};

}  // namespace Kiv
