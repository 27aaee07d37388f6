/*
 * Runs a site's OnTimer from a scheduler task, either at a plain interval or, for the device's run
 * timer with native timer support, whenever SecondsUntilDeviceFrame says a frame is due. A
 * non-null site marks the timer as running, so Start stops any earlier task first and a second
 * Stop does nothing.
 */
#include "KIV_PDTimerImpl.h"

#include <algorithm>

#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "KIV_PlatformAPI.h"
#include "KIV_RunTimerSiteForDevice.h"
#include "vorra/Engine.h"

namespace Kiv {

PDTimerImpl::~PDTimerImpl() {
    Stop();
}

void PDTimerImpl::Start(PDTimerSite* timerSite, double seconds) {
    Stop();
    KIV_ASSERT(timerSite != nullptr);
    site = timerSite;
    interval = seconds;
    sinceTick = new PDTimeMeter();
    vorra::Scheduler& scheduler = vorra::Engine::Get().GetScheduler();
    const bool deviceFrame = dynamic_cast<RunTimerSiteForDevice*>(timerSite) != nullptr;
    if (deviceFrame && kernelApp && PAPI_IsNativeTimerSupported()) {
        task = scheduler.ScheduleWhenDue([this](float) { OnTick(); },
                                         [this] { return SecondsUntilDeviceFrame(); });
        return;
    }
    task = scheduler.Schedule([this](float) { OnTick(); }, static_cast<float>(seconds));
}

void PDTimerImpl::Stop() {
    if (!site) return;
    vorra::Engine::Get().GetScheduler().Unschedule(task);
    site = nullptr;
}

double PDTimerImpl::SecondsUntilDeviceFrame() const {
    const double since = sinceTick->GetElapsedTime();
    const double due = std::min(Device::GetSecondsUntilActivityDue(), kernelApp->GetFrameInterval() - since);
    // The interval is the lower bound. With interval 0.010, frame interval 0.033, 0.005 elapsed
    // and an activity due in 0.002, due is 0.002 but the answer is 0.005.
    return std::max(due, interval - since);
}

void PDTimerImpl::OnTick() {
    // The site may stop this timer during the call, which drops the timer's reference to it.
    Ptr<PDTimerSite> current = site;
    KIV_ASSERT(current != nullptr);
    // Restarted before the call, so the time the site spends counts towards the next wait.
    sinceTick->Restart();
    current->OnTimer();
}

}  // namespace Kiv
