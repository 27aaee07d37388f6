/*
 * Drives the portable layer from static state that _KivInitClass resets, _Prepare fills and
 * _Shutdown releases. A device frame measures the time since the previous one and hands it to the
 * controller, the listeners, the timed activities and the windows, then reviews the frame rate.
 * Redraw requests raise the rate at once, while lowering waits for a quiet stretch without a lock.
 * The chosen rate decides whether frames come from the backend's ticks or from the run timer.
 */
#include "KIV_Device.h"

#include <algorithm>
#include <cmath>

#include "KIV_ActivityManager.h"
#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_Const.h"
#include "KIV_IdleTimerSiteForDevice.h"
#include "KIV_ImageBase.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_RunTimerSiteForDevice.h"

namespace Kiv {

KIV_REGISTER_CLASS(Device, KIV_INIT_LEVEL_DEFAULT);

Ptr<PDDevice> Device::_pddevice;
Ptr<Controller> Device::_appController;
Ptr<Array<Screen*>> Device::_screens;
Ptr<Array<SystemListener*>> Device::_listeners;
Ptr<Array<PreloadCallback*>> Device::_preloads;
int Device::_preloadIndex = 0;
bool Device::_preloadSetup = false;
bool Device::_active = true;
bool Device::_flushStorage = false;
Ptr<Array<WeakRef<PixelAlignable>*>> Device::_fixAlignLayers;
bool Device::_audioEnabled = true;
bool Device::_touchTest = false;
long long Device::_timeOffset = 0;
// The class numbers serve as rate values until SetFPS replaces them; ApplyRate recognises the idle
// one, 1000, and uses the run timer for it.
int Device::_fpsIdle = Device::FPS_CLASS_IDLE;
int Device::_fpsMiddle = Device::FPS_CLASS_MIDDLE;
int Device::_fpsFull = Device::FPS_CLASS_FULL;
int Device::_runningFpsClass = Device::FPS_CLASS_NONE;
int Device::_runningFps = 0;
// Highest class requested since the last LowerFrameRate, which sets it back to idle.
int Device::_requestedFpsClass = Device::FPS_CLASS_IDLE;
// Highest class requested during the current quiet stretch; the rate falls to this class, not to
// that of the last request.
int Device::_requestedFpsClassMax = Device::FPS_CLASS_IDLE;
Ptr<PDTimeMeter> Device::_loweringFpsMeter;
Ptr<PDTimeMeter> Device::_fpsLockMeter;
double Device::_fpsLockTime = 0.0;
Ptr<PDTimer> Device::_runTimer;
// Measures the time since the last device frame. Null means that the next frame starts counting
// and gets a dt of 0.
Ptr<PDTimeMeter> Device::_runMeter;
Ptr<PDTimer> Device::_idleTimer;
Ptr<IdleCallControl> Device::_idleControl;

static void StopAndDrop(Ptr<PDTimer>& timer) {
    if (!timer) return;
    timer->Stop();
    timer = nullptr;
}

void Device::_KivInitClass() {
    StopAndDrop(_runTimer);
    StopAndDrop(_idleTimer);
    _pddevice = nullptr;
    _appController = nullptr;
    _screens = nullptr;
    _listeners = new Array<SystemListener*>();
    _preloads = new Array<PreloadCallback*>();
    _preloadIndex = 0;
    _preloadSetup = false;
    _active = true;
    _flushStorage = false;
    _fixAlignLayers = new Array<WeakRef<PixelAlignable>*>();
    _audioEnabled = true;
    _touchTest = false;
    _timeOffset = 0;
    _fpsIdle = FPS_CLASS_IDLE;
    _fpsMiddle = FPS_CLASS_MIDDLE;
    _fpsFull = FPS_CLASS_FULL;
    _runningFpsClass = FPS_CLASS_NONE;
    _runningFps = 0;
    _requestedFpsClass = FPS_CLASS_IDLE;
    _requestedFpsClassMax = FPS_CLASS_IDLE;
    _loweringFpsMeter = new PDTimeMeter();
    _fpsLockMeter = nullptr;
    _fpsLockTime = 0.0;
    _runMeter = nullptr;
    _idleControl = nullptr;
}

template <class F>
static void ForEachWindow(Array<Screen*>* screens, F&& operation) {
    if (!screens) return;
    for (Screen* screen : *screens) {
        if (DeviceWindow* window = screen->GetWindow()) operation(window);
    }
}

template <class F>
static void ForEachListener(Array<SystemListener*>* listeners, F&& operation) {
    // The loop runs over a copy so that a listener can register or unregister during its callback;
    // one removed meanwhile is still called in this round.
    Ptr<Array<SystemListener*>> copy = listeners->Copy();
    for (SystemListener* listener : *copy)
        operation(listener);
}

// --- Storage and files ---

Storage* Device::GetStorage() {
    if (Const::MEASURE_IMAGES) return new MemoryStorage();
    return _pddevice->GetStorage();
}

ByteStreamReader* Device::CreateResourceByteReader(Str* name) {
    ByteStreamReader* reader = _pddevice->CreateResourceByteReader(name);
    KIV_ASSERT(reader != nullptr);
    return reader;
}

BitStreamReader* Device::CreateResourceBitReader(Str* name) {
    ByteStreamReader* reader = _pddevice->CreateResourceByteReader(name);
    KIV_ASSERT(reader != nullptr);
    return new BitStreamReaderOnByteStream(reader);
}

void Device::FlushStorage(bool immediate) {
    if (Const::KEEP_DEBUG_STORAGE || Const::NEVER_SAVE_STORAGE) return;
    if (!immediate) {
        // Several deferred requests within a frame collapse into one save at the end of
        // HandleFrame.
        _flushStorage = true;
        return;
    }
    _flushStorage = false;
    // After an application ended itself during a frame there is nothing to save to: shutdown has saved.
    if (_pddevice) _pddevice->FlushStorage();
}

// --- Touch test ---

void Device::RunTouchTest() {
    _touchTest = true;
    // Changes only the rate behind the full class; it reaches the backend the next time
    // ReconfigureFrameTimer selects that class.
    _fpsFull = FPS_CLASS_MIDDLE;
    _audioEnabled = false;
    ForEachWindow(_screens, [](DeviceWindow* window) { window->RunTouchTest(); });
}

void Device::StopTouchTest() {
    _touchTest = false;
    ForEachWindow(_screens, [](DeviceWindow* window) { window->StopTouchTest(); });
}

// --- Lifecycle ---

void Device::RegisterListener(SystemListener* listener) {
    KIV_ASSERT(listener != nullptr);
    if (!_listeners->Contains(listener)) _listeners->Add(listener);
}

void Device::UnregisterListener(SystemListener* listener) {
    KIV_ASSERT(listener != nullptr);
    _listeners->Remove(listener);
}

void Device::AddPreload(PreloadCallback* step) {
    KIV_ASSERT(step != nullptr);
    _preloads->Add(step);
}

double Device::Preload() {
    // An empty list counts as completed, which also keeps the division below from a zero count.
    if (IsPreloadingCompleted()) return 1.0;
    Ptr<PDTimeMeter> slice = new PDTimeMeter();
    // At least one step runs per call and a step is not interrupted, so a slice can last longer
    // than PRELOAD_SLICE.
    do {
        // The index moves on before the step runs and the count is read again afterwards, so a
        // step can append further ones. The answered fraction may then drop: 3 of 4 is 0.75, but 3
        // of 6 is 0.5.
        Ptr<PreloadCallback> step = _preloads->GetAt(_preloadIndex++);
        step->Preload();
    } while (!IsPreloadingCompleted() && slice->GetElapsedTime() < PRELOAD_SLICE);
    if (IsPreloadingCompleted()) {
        ImageBase::PreloadDuplicates();
        LockFullFPS(INIT_LOCK_SECONDS);
    }
    return static_cast<double>(_preloadIndex) / _preloads->GetCount();
}

bool Device::PreloadAll() {
    while (Preload() < 1.0) {
    }
    return true;
}

void Device::SetDeviceActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

void Device::Activate() {
    // _active is already true here, so callbacks that ask IsActive see the new state. Owned
    // objects wake after the windows, and in Deactivate they go to sleep before them.
    if (_appController) _appController->OnResume();
    ForEachListener(_listeners, [](SystemListener* listener) { listener->OnResume(); });
    ForEachWindow(_screens, [](DeviceWindow* window) { window->SetWindowActive(true); });
    if (_appController) _appController->ActivateOwnedObjects(true);
    ReconfigureFrameTimer(FPS_CLASS_FULL);
    LockFullFPS(RESUME_LOCK_SECONDS);
}

void Device::Deactivate() {
    if (_appController) _appController->ActivateOwnedObjects(false);
    ForEachWindow(_screens, [](DeviceWindow* window) {
        window->SetWindowActive(false);
        window->PauseWindowAndLayers();
    });
    if (_appController) _appController->OnPause();
    ForEachListener(_listeners, [](SystemListener* listener) { listener->OnPause(); });
    // Saving follows the pause callbacks so that settings they write are included.
    if (_pddevice) FlushStorage(true);
    // With _active false the rate becomes 0, which also drops the run meter; the time spent paused
    // therefore does not enter the first dt after resuming.
    ReconfigureFrameTimer(FPS_CLASS_NONE);
}

void Device::HandleFrame() {
    if (!_active) return;
    double dt = 0.0;
    if (_runMeter) {
        dt = _runMeter->GetElapsedTime();
        _runMeter->Restart();
    } else {
        _runMeter = new PDTimeMeter();
    }
    if (_appController) _appController->OnFrame(dt);
    ForEachListener(_listeners, [dt](SystemListener* listener) { listener->OnFrame(dt); });
    // Activities tick before the windows handle the frame, so the windows work with what the
    // activities changed.
    ActivityManager::ProcessTimedObjects(dt);
    ForEachWindow(_screens, [dt](DeviceWindow* window) { window->HandleFrame(dt); });
    FixPixelAlignment();
    // Must follow the callbacks above, since it judges the redraw requests they made and then
    // clears them.
    LowerFrameRate();
    if (_flushStorage) FlushStorage(true);
}

void Device::AddFixAlignLayer(PixelAlignable* layer) {
    _fixAlignLayers->Add(new WeakRef<PixelAlignable>(layer));
}

void Device::FixPixelAlignment() {
    int index = 0;
    while (index < _fixAlignLayers->GetCount()) {
        Ptr<PixelAlignable> layer = _fixAlignLayers->GetAt(index)->GetObject();
        if (!layer) {
            // Removal shifts the next entry into this index, so the index advances only past a
            // living layer.
            _fixAlignLayers->RemoveAt(index);
            continue;
        }
        layer->FixPixelAlign();
        ++index;
    }
}

void Device::_Prepare(PDDevice* device, Controller* controller) {
    KIV_ASSERT(device != nullptr);
    KIV_ASSERT(controller != nullptr);
    _pddevice = device;
    _appController = controller;
    _screens = new Array<Screen*>();
    for (int i = 0; i < device->GetScreenCount(); ++i)
        _screens->Add(new Screen(device->GetScreen(i)));
}

void Device::_Shutdown() {
    // The controller and listeners are told first, while the backend, screens and activities still
    // exist; the save comes later and so includes what they store on closing.
    if (_appController) _appController->OnCloseApp();
    ForEachListener(_listeners, [](SystemListener* listener) { listener->OnCloseApp(); });
    ActivityManager::Cleanup();
    if (_screens) {
        for (Screen* screen : *_screens)
            screen->WindowDetached();
    }
    if (_pddevice && !Const::NEVER_SAVE_STORAGE) _pddevice->FlushStorage();
    // Nothing may tick into a device that is gone.
    StopAndDrop(_runTimer);
    StopAndDrop(_idleTimer);
    _pddevice = nullptr;
    _appController = nullptr;
    _screens = nullptr;
}

// --- Frame rate ---

void Device::SetFPS(int idle, int middle, int full) {
    _fpsIdle = idle;
    _fpsMiddle = middle;
    _fpsFull = full;
}

void Device::RedrawNeeded(int fpsClass) {
    // A request no higher than one already made since the last LowerFrameRate ends here, which
    // keeps repeated calls cheap. From idle, a first request for 1002 reconfigures at once, and
    // later ones for 1001 or 1002 return.
    if (_requestedFpsClass >= fpsClass) return;
    _requestedFpsClass = fpsClass;
    if (_runningFpsClass < fpsClass) ReconfigureFrameTimer(fpsClass);
}

double Device::GetFullFPSLockRemaining() {
    if (!_fpsLockMeter) return 0.0;
    double remaining = _fpsLockTime - _fpsLockMeter->GetElapsedTime();
    return remaining > 0.0 ? remaining : 0.0;
}

void Device::LockFullFPS(double seconds) {
    double remaining = GetFullFPSLockRemaining();
    if (remaining > 0.0) {
        // A new lock can extend the running one but not shorten it. With 6 s remaining, a request
        // for 3 keeps 6 and one for 8 gives 8, counted afresh from the restarted meter.
        _fpsLockTime = seconds > remaining ? seconds : remaining;
        _fpsLockMeter->Restart();
    } else {
        _fpsLockMeter = new PDTimeMeter();
        _fpsLockTime = seconds;
    }
    ReconfigureFrameTimer(FPS_CLASS_FULL);
}

int Device::RateForClass(int fpsClass) {
    switch (fpsClass) {
        case FPS_CLASS_NONE:
            return 0;
        case FPS_CLASS_IDLE:
            return _fpsIdle;
        case FPS_CLASS_MIDDLE:
            return _fpsMiddle;
        case FPS_CLASS_FULL:
            return _fpsFull;
        default:
            KIV_ASSERT(false);
            return 0;
    }
}

bool Device::IsAnyWindowTouching() {
    bool touching = false;
    ForEachWindow(_screens,
                  [&touching](DeviceWindow* window) { touching = touching || window->IsTouching(); });
    return touching;
}

void Device::ReconfigureFrameTimer(int fpsClass) {
    if (!_pddevice) return;
    int rate = 0;
    if (_active) {
        if (IsAnyWindowTouching()) {
            // A touch overrides the requested class. The class is raised along with the rate so
            // that LowerFrameRate can bring both down later.
            fpsClass = FPS_CLASS_FULL;
            rate = _fpsFull;
        } else {
            rate = RateForClass(fpsClass);
        }
    }
    _runningFpsClass = fpsClass;
    // Two classes can share a rate; then only the class changes and the timers are left alone.
    if (rate != _runningFps) ApplyRate(rate);
    _requestedFpsClassMax = FPS_CLASS_IDLE;
    _loweringFpsMeter->Restart();
}

void Device::ApplyRate(int rate) {
    _runningFps = rate;
    _pddevice->SetFrameTimer(rate);
    if (rate == 0) {
        StopAndDrop(_runTimer);
        _runMeter = nullptr;
        return;
    }
    // Values below 20 and the idle constant get frames from the run timer: 10 uses it, 30 does
    // not. For other rates the timer is stopped below, or frames would come from both sources.
    if (rate == FPS_CLASS_IDLE || rate < MIN_TICKED_RATE) {
        // The interval is the same for all these rates, so a timer already running is kept.
        if (_runTimer) return;
        _runTimer = PDTimer::Create();
        _runTimer->Start(new RunTimerSiteForDevice(), RUN_TIMER_INTERVAL);
        return;
    }
    StopAndDrop(_runTimer);
}

void Device::LowerFrameRate() {
    bool locked = GetFullFPSLockRemaining() > 0.0;
    if (!locked) _fpsLockMeter = nullptr;
    if (!locked && IsPreloadingCompleted()) {
        // A frame that asks for less than the running class continues the quiet stretch; any other
        // restarts it. Running at 1002 with requests of idle, middle and idle, the maximum becomes
        // 1001, and after more than 0.3 s the rate falls to middle.
        if (_requestedFpsClass < _runningFpsClass) {
            if (_requestedFpsClass > _requestedFpsClassMax) _requestedFpsClassMax = _requestedFpsClass;
            if (_loweringFpsMeter->GetElapsedTime() > LOWERING_DELAY)
                ReconfigureFrameTimer(_requestedFpsClassMax);
        } else {
            _requestedFpsClassMax = FPS_CLASS_IDLE;
            _loweringFpsMeter->Restart();
        }
    }
    // Requests last for one frame, so an animation must ask again in each frame to hold its rate.
    _requestedFpsClass = FPS_CLASS_IDLE;
}

void Device::ResetFrameTimer() {
    if (_runMeter) _runMeter->Restart();
}

double Device::GetSecondsUntilActivityDue() {
    const double due = ActivityManager::GetSecondsUntilDue();
    // Without a run meter the next device frame counts no time: it must come first.
    if (!_runMeter) return std::isinf(due) ? due : 0.0;
    // The due time counts from the last frame, so the time already passed is taken off: 0.5 due
    // with 0.2 elapsed leaves 0.3, and an overdue activity gives 0. Infinity stays infinity.
    return std::max(0.0, due - _runMeter->GetElapsedTime());
}

void Device::ReconfigureIdleTimer() {
    // The idle timer exists only while idle calls are registered, so this must run again after
    // their count changes to or from zero.
    if (ActivityManager::GetIdleCallCount() == 0) {
        StopAndDrop(_idleTimer);
        return;
    }
    if (_idleTimer) return;
    // The control outlives the timer and is reused when idle calls return.
    if (!_idleControl) _idleControl = new IdleCallControl(IDLE_TURN_BUDGET);
    _idleTimer = PDTimer::Create();
    _idleTimer->Start(new IdleTimerSiteForDevice(_idleControl), IDLE_TIMER_INTERVAL);
}

}  // namespace Kiv
