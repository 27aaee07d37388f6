#include "KIV_PDTimerImpl.h"

#include "KIV_KernelApp.h"
#include "KIV_RunTimerSiteForDevice.h"
#include "vorra/Engine.h"

namespace Kiv {

PDTimerImpl::~PDTimerImpl() {
    Stop();
}

void PDTimerImpl::Start(PDTimerSite* timerSite, double interval) {
    Stop();
    KIV_ASSERT(timerSite != nullptr);
    site = timerSite;
    task = vorra::Engine::Get().GetScheduler().Schedule([this](float) { OnTick(); },
                                                        static_cast<float>(interval));
    cadence = dynamic_cast<RunTimerSiteForDevice*>(timerSite) == nullptr;
    if (cadence) CountCadenceTimer(1);
}

void PDTimerImpl::Stop() {
    if (!site) return;
    vorra::Engine::Get().GetScheduler().Unschedule(task);
    site = nullptr;
    if (!cadence) return;
    cadence = false;
    CountCadenceTimer(-1);
}

void PDTimerImpl::CountCadenceTimer(int change) {
    cadenceTimers += change;
    if (kernelApp) kernelApp->UpdateAnimationInterval();
}

void PDTimerImpl::OnTick() {
    // The site may stop this timer during the call, which drops the timer's reference to it.
    Ptr<PDTimerSite> current = site;
    KIV_ASSERT(current != nullptr);
    current->OnTimer();
}

}  // namespace Kiv
