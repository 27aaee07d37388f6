// The application's portable view of the machine: screens, storage and files, time, language and network
// (forwarded to the device backend), the lifecycle relayed from the kernel (preloads, frames, pause and
// resume) and the frame-rate control. A static class; the kernel's device site drives it.
#pragma once

#include <cstdint>

#include "KIV_Array.h"
#include "KIV_BitStreamReader.h"
#include "KIV_ByteStreamReader.h"
#include "KIV_ByteStreamWriter.h"
#include "KIV_Controller.h"
#include "KIV_IdleCallControl.h"
#include "KIV_PDDevice.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_PDTimer.h"
#include "KIV_PixelAlignable.h"
#include "KIV_PreloadCallback.h"
#include "KIV_Ptr.h"
#include "KIV_Screen.h"
#include "KIV_Storage.h"
#include "KIV_Str.h"
#include "KIV_SystemListener.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class Device {
public:
    // Frame-rate classes, from no frames to the full rate.
    static constexpr int FPS_CLASS_NONE = 0;
    static constexpr int FPS_CLASS_IDLE = 1000;
    static constexpr int FPS_CLASS_MIDDLE = 1001;
    static constexpr int FPS_CLASS_FULL = 1002;
    // Rate values below this run the device frame from the run timer instead of the frame ticks.
    static constexpr int MIN_TICKED_RATE = 20;
    static constexpr double RUN_TIMER_INTERVAL = 0.05;
    static constexpr double IDLE_TIMER_INTERVAL = 0.02;
    static constexpr double IDLE_TURN_BUDGET = 0.02;
    // A quiet stretch longer than this lowers the frame rate.
    static constexpr double LOWERING_DELAY = 0.3;
    static constexpr double PRELOAD_SLICE = 0.4;
    static constexpr double INIT_LOCK_SECONDS = 3.0;
    static constexpr double RESUME_LOCK_SECONDS = 10.0;

    static void _KivInitClass();

    // --- The machine (forwarded to the backend) ---
    static int GetPlatform() { return _pddevice->GetPlatform(); }
    static int GetKernel() { return _pddevice->GetKernel(); }
    static int GetStore() { return _pddevice->GetStore(); }
    static Str* GetName() { return _pddevice->GetName(); }
    static int GetProperty(int id, int defaultValue) { return _pddevice->GetProperty(id, defaultValue); }
    static Object* GetExtension(int id) { return _pddevice->GetExtension(id); }
    static bool OpenURL(Str* url) { return _pddevice->OpenURL(url); }
    static int GetLocale() { return _pddevice->GetLocale(); }
    static bool IsInternetAvailable() { return _pddevice->IsInternetAvailable(); }
    static PDDevice* GetPDDevice() { return _pddevice; }
    static Controller* GetAppController() { return _appController; }

    // --- Screens ---
    static int GetScreenCount() { return _screens ? _screens->GetCount() : 0; }
    static Screen* GetScreen(int index) { return _screens->GetAt(index); }
    static Screen* GetDefaultScreen() { return GetScreen(0); }

    // --- Storage and files ---
    // A fresh empty tree on every call while images are being measured.
    static Storage* GetStorage();
    static ByteStreamReader* CreateResourceByteReader(Str* name);
    static BitStreamReader* CreateResourceBitReader(Str* name);
    static ByteStreamWriter* CreateBinaryFile(Str* name) { return _pddevice->CreateBinaryFile(name); }
    static ByteStreamReader* OpenBinaryFile(Str* name) { return _pddevice->OpenBinaryFile(name); }
    static bool IsFileExist(Str* name) { return _pddevice->IsFileExist(name); }
    static bool DeleteFile(Str* name) { return _pddevice->DeleteFile(name); }
    // Saves the settings now, or at the end of the next device frame.
    static void FlushStorage(bool immediate);

    // --- Time, sound, testing ---
    static void SetTimeOffset(long long seconds) { _timeOffset = seconds; }
    static int64_t GetTimeSecUTC() { return _pddevice->GetTimeSecUTC() + _timeOffset; }
    static bool IsAudioEnabled() { return _audioEnabled; }
    static void SetAudioEnabled(bool enabled) { _audioEnabled = enabled; }
    static bool IsTouchTestRunning() { return _touchTest; }
    static void RunTouchTest();
    static void StopTouchTest();

    // --- Lifecycle ---
    static void RegisterListener(SystemListener* listener);
    static void UnregisterListener(SystemListener* listener);
    static void AddPreload(PreloadCallback* step);
    static bool IsSetupPreload() { return _preloadSetup; }
    // Runs preload steps for up to 0.4 s; answers the fraction done, 0...1.
    static double Preload();
    static bool PreloadAll();
    static bool IsPreloadingCompleted() { return _preloadIndex >= _preloads->GetCount(); }
    static bool IsActive() { return _active; }
    static void SetDeviceActive(bool active);
    // One frame of the portable layer.
    static void HandleFrame();
    // The layer is aligned to whole pixels after every device frame while it lives.
    static void AddFixAlignLayer(PixelAlignable* layer);

    // --- Frame rate ---
    static void SetFPS(int idle, int middle, int full);
    static void RedrawNeeded(int fpsClass);
    static void RedrawNeeded() { RedrawNeeded(FPS_CLASS_FULL); }
    static void LockFullFPS(double seconds);
    static void ReconfigureFrameTimer(int fpsClass);
    static void ReconfigureFrameTimer() { ReconfigureFrameTimer(_runningFpsClass); }
    // The next device frame does not count the time spent until now.
    static void ResetFrameTimer();
    static void ReconfigureIdleTimer();
    // Seconds from now until a device frame has a timed activity to tick (see
    // ActivityManager::GetSecondsUntilDue); 0 when something waits for the first frame; infinity when none.
    static double GetSecondsUntilActivityDue();
    // Seconds the full-rate lock still holds; 0 when none holds.
    static double GetFullFPSLockRemaining();
    static int GetRunningFpsClass() { return _runningFpsClass; }
    static int GetRunningFps() { return _runningFps; }
    static bool HasRunTimer() { return _runTimer != nullptr; }
    static bool HasIdleTimer() { return _idleTimer != nullptr; }

    // --- Used by the device site ---
    static void _Prepare(PDDevice* device, Controller* controller);
    static void _SetPreloadSetup(bool setup) { _preloadSetup = setup; }
    static void _InsertFirstPreload(PreloadCallback* step) { _preloads->Insert(0, step); }
    static Array<SystemListener*>* _GetListeners() { return _listeners; }
    static void _Shutdown();

private:
    static int RateForClass(int fpsClass);
    static bool IsAnyWindowTouching();
    static void ApplyRate(int rate);
    static void LowerFrameRate();
    static void FixPixelAlignment();
    static void Activate();
    static void Deactivate();

    // Backend and lifecycle
    static Ptr<PDDevice> _pddevice;
    static Ptr<Controller> _appController;
    static Ptr<Array<Screen*>> _screens;
    static Ptr<Array<SystemListener*>> _listeners;
    static Ptr<Array<PreloadCallback*>> _preloads;
    static int _preloadIndex;
    static bool _preloadSetup;
    static bool _active;
    static bool _flushStorage;
    static Ptr<Array<WeakRef<PixelAlignable>*>> _fixAlignLayers;
    static bool _audioEnabled;
    static bool _touchTest;
    static long long _timeOffset;

    // Frame rate
    static int _fpsIdle;
    static int _fpsMiddle;
    static int _fpsFull;
    static int _runningFpsClass;
    static int _runningFps;
    static int _requestedFpsClass;
    static int _requestedFpsClassMax;
    static Ptr<PDTimeMeter> _loweringFpsMeter;
    static Ptr<PDTimeMeter> _fpsLockMeter;
    static double _fpsLockTime;
    static Ptr<PDTimer> _runTimer;
    static Ptr<PDTimeMeter> _runMeter;
    static Ptr<PDTimer> _idleTimer;
    static Ptr<IdleCallControl> _idleControl;
};

}  // namespace Kiv
