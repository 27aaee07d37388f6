// A receiver of the application's lifecycle besides the controller (a service that must pause and resume);
// registered with Device::RegisterListener and called after the controller, in registration order.
#pragma once

#include "KIV_DelegatorTarget.h"

namespace Kiv {

class Screen;

class SystemListener : public DelegatorTarget {
public:
    virtual void OnInitApp() {}
    virtual void OnCloseApp() {}
    virtual void OnScreenSizeChanged(Screen*) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnFrame(double) {}
};

}  // namespace Kiv
