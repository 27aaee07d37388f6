/*
 * Answers screen questions from the kernel application and the platform API, keeping no state of
 * its own.
 */
#include "KIV_PDScreenImpl.h"

#include "KIV_KernelApp.h"
#include "KIV_PlatformAPI.h"

namespace Kiv {

int PDScreenImpl::GetWidth() {
    return kernelApp->GetWindowWidth();
}

int PDScreenImpl::GetHeight() {
    return kernelApp->GetWindowHeight();
}

double PDScreenImpl::GetScreenBase() {
    return kernelApp->GetDisplayBase();
}

bool PDScreenImpl::IsRotatable() {
    return PAPI_IsScreenRotatable();
}

PDWindow* PDScreenImpl::CreateWindow(PDWindowSite* site) {
    // The site slot doubles as the mark that a window exists, so it must still be empty here.
    KIV_ASSERT(kernelApp->GetWindowSite() == nullptr);
    kernelApp->SetWindowSite(site);
    return kernelApp->GetPDWindow();
}

void PDScreenImpl::SetKeepScreenOn(bool on) {
    PAPI_SetKeepScreenOn(on);
}

}  // namespace Kiv
