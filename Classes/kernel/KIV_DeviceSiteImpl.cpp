/*
 * Turns the kernel's lifecycle calls into calls on Device, the controller and the system
 * listeners, telling the controller before the listeners. Start-up has two routes to
 * CallInitAppOnController: straight from OnInitialize when no window exists, or through a preload
 * callback whose delegator comes back into InvokeMethod.
 */
#include "KIV_DeviceSiteImpl.h"

#include "KIV_DelegatorPreloadCallback.h"
#include "KIV_Device.h"
#include "KIV_ImageBase.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

bool DeviceSiteImpl::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_INIT_APP) return DelegatorTarget::InvokeMethod(methodId, params);
    CallInitAppOnController();
    return true;
}

void DeviceSiteImpl::OnPrepare(PDDevice* device, Controller* controller) {
    // Device must be prepared first, since ImageBase::Init reads its resources through
    // Device::GetPDDevice().
    Device::_Prepare(device, controller);
    ImageBase::Init();
    controller->OnPrepareApp();
    // The application creates its window while setting up its preloads, never earlier.
    KIV_ASSERT(Device::GetDefaultScreen()->GetWindow() == nullptr);
}

void DeviceSiteImpl::OnInitialize() {
    // The flag is up only while the controller sets up its preloads; ImageBase::PreloadImage then
    // queues a callback instead of loading.
    Device::_SetPreloadSetup(true);
    Device::GetAppController()->OnSetupPreloads();
    Device::_SetPreloadSetup(false);
    if (Device::GetDefaultScreen()->GetWindow() == nullptr) {
        CallInitAppOnController();
        return;
    }
    Device::_InsertFirstPreload(new DelegatorPreloadCallback(CreateWeakDelegator(METHOD_INIT_APP)));
}

void DeviceSiteImpl::CallInitAppOnController() {
    Device::GetAppController()->OnInitApp();
    // Loops over a copy, so a listener that adds or removes listeners in OnInitApp does not
    // disturb the iteration.
    Ptr<Array<SystemListener*>> listeners = Device::_GetListeners()->Copy();
    for (SystemListener* listener : *listeners)
        listener->OnInitApp();
    Device::LockFullFPS(Device::INIT_LOCK_SECONDS);
}

void DeviceSiteImpl::OnPause() {
    Device::SetDeviceActive(false);
}

void DeviceSiteImpl::OnResume() {
    Device::SetDeviceActive(true);
}

void DeviceSiteImpl::OnShutdown() {
    Device::_Shutdown();
}

void DeviceSiteImpl::OnFrameTimer(double) {
    if (!Device::HasRunTimer()) Device::HandleFrame();
}

void DeviceSiteImpl::OnScreenSizeChanged(PDScreen* pdScreen) {
    Screen* screen = Screen::FindScreen(pdScreen);
    Device::GetAppController()->OnScreenSizeChanged(screen);
    Ptr<Array<SystemListener*>> listeners = Device::_GetListeners()->Copy();
    for (SystemListener* listener : *listeners)
        listener->OnScreenSizeChanged(screen);
}

}  // namespace Kiv
