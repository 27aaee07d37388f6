// The application's controller: the one object that receives the application's lifecycle (prepare, preload
// set-up, initialisation, pause and resume, frames, close). The application derives its own and creates it
// in _CreateAppController().
#pragma once

#include "KIV_FrameworkObject.h"

namespace Kiv {

class Screen;

class Controller : public FrameworkObject {
public:
    // The device's active flag.
    bool IsActive() override;
    virtual void OnPrepareApp() {}
    virtual void OnSetupPreloads() {}
    virtual void OnInitApp() {}
    virtual void OnCloseApp() {}
    virtual void OnScreenSizeChanged(Screen*) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnFrame(double) {}
};

// Defined by the application: a new object derived from Controller.
Controller* _CreateAppController();

}  // namespace Kiv
