#include "KIV_DemoController.h"

#include <cstdio>

#include "KIV_ActivityManager.h"
#include "KIV_Device.h"
#include "KIV_Double.h"
#include "KIV_WeakDelegator.h"

namespace Tintwell {

using namespace Kiv;

bool DemoController::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_SECOND) return Controller::InvokeMethod(methodId, params);
    seconds += static_cast<Double*>(params->GetAt(0))->Get();
    return true;
}

void DemoController::OnInitApp() {
    Device::SetFPS(Device::FPS_CLASS_IDLE, 40, Device::FPS_CLASS_FULL);
    Storage* storage = Device::GetStorage();
    Ptr<Str> launches = Str::Create(KEY_LAUNCHES);
    storage->SetInt(launches, storage->GetInt(launches, 0) + 1);
    seconds = storage->GetDouble(Ptr<Str>(Str::Create(KEY_SECONDS)), 0.0);
    clock =
        ActivityManager::RepeatCall(CreateWeakDelegator(METHOD_SECOND), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    std::fprintf(stderr,
                 "tintwell: demo application started (launch %d); the game's screens are not built yet\n",
                 storage->GetInt(launches, 0));
}

void DemoController::SaveSeconds() {
    Device::GetStorage()->SetDouble(Ptr<Str>(Str::Create(KEY_SECONDS)), seconds);
}

// The device saves the settings right after the controller's pause.
void DemoController::OnPause() {
    SaveSeconds();
}

void DemoController::OnCloseApp() {
    SaveSeconds();
    std::fprintf(stderr, "tintwell: demo application closed after %d device frames\n", frames);
}

void DemoController::OnFrame(double) {
    ++frames;
}

}  // namespace Tintwell

namespace Kiv {

Controller* _CreateAppController() {
    return new Tintwell::DemoController();
}

}  // namespace Kiv
