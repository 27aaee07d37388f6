// Shared fixtures of the kernel tests: a controllable owner, a platform timer the test fires by hand, a
// device backend that records what the device asks of it, a window stand-in, and a fixture that resets the
// kernel's static state around every test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KIV_ActivityManager.h"
#include "KIV_Audio.h"
#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_DeviceWindow.h"
#include "KIV_Double.h"
#include "KIV_IdleCallControl.h"
#include "KIV_Image.h"
#include "KIV_ImageBase.h"
#include "KIV_Integer.h"
#include "KIV_Library.h"
#include "KIV_MemoryStorage.h"
#include "KIV_Object.h"
#include "KIV_PDScreen.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_PDTimer.h"
#include "KIV_WeakDelegator.h"
#include "NullDevice.h"

namespace KivTest {

class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Kiv::_InitLibrary(); }
};

// An owner whose active state the test sets; method 1000 counts calls and keeps the last parameters.
class Owner : public Kiv::Controller {
public:
    static constexpr int METHOD_CALL = Kiv::METHOD_APPLICATION_FIRST;

    bool IsActive() override { return active; }
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override {
        if (methodId != METHOD_CALL) return Controller::InvokeMethod(methodId, params);
        ++calls;
        lastParams = params;
        if (onCall) onCall(params);
        return true;
    }
    // The Double a repeat call or timer passed last.
    double LastSeconds() const { return static_cast<Kiv::Double*>(lastParams->GetAt(0))->Get(); }

    bool active = true;
    int calls = 0;
    Kiv::Ptr<Kiv::Array<Kiv::Object*>> lastParams;
    std::function<void(Kiv::Array<Kiv::Object*>*)> onCall;
};

// A platform timer that ticks only when the test says so.
class ManualTimer : public Kiv::PDTimer {
public:
    void Start(Kiv::PDTimerSite* timerSite, double timerInterval) override {
        Stop();
        site = timerSite;
        interval = timerInterval;
    }
    void Stop() override { site = nullptr; }
    void Fire() {
        Kiv::Ptr<Kiv::PDTimerSite> keep = site;
        if (keep) keep->OnTimer();
    }

    Kiv::Ptr<Kiv::PDTimerSite> site;
    double interval = 0;

    static Kiv::PDTimer* Create() {
        ManualTimer* timer = new ManualTimer();
        created.push_back(timer);
        return timer;
    }
    static inline std::vector<ManualTimer*> created;
};

class FakeScreen : public Kiv::PDScreen {
public:
    FakeScreen(int w, int h) : width(w), height(h) {}
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }
    double GetScreenBase() override { return (width + height) / 2.0; }
    bool IsRotatable() override { return true; }
    Kiv::PDWindow* CreateWindow(Kiv::PDWindowSite*) override { return nullptr; }
    void SetKeepScreenOn(bool on) override { keepOnCalls.push_back(on); }

    int width;
    int height;
    std::vector<bool> keepOnCalls;
};

// Records the frame rates and flushes; answers the rest like a quiet desktop.
class FakeDevice : public KivTest::NullDevice {
public:
    FakeDevice() : screen(new FakeScreen(640, 960)), storage(new Kiv::MemoryStorage()) {}
    int GetPlatform() override { return platform; }
    Kiv::PDScreen* GetDefaultScreen() override { return screen; }
    Kiv::PDScreen* GetScreen(int) override { return screen; }
    int GetScreenCount() override { return 1; }
    Kiv::Storage* GetStorage() override { return storage; }
    void FlushStorage() override { ++flushes; }
    void SetFrameTimer(int rate) override { rates.push_back(rate); }
    Kiv::PDImageResource* GetImageResource(int index) override { return resources.at(index); }
    int GetImageResourceCount() override { return static_cast<int>(resources.size()); }
    // Counts real loads; the picture itself stays unloaded.
    Kiv::Image* LoadImage(Kiv::PDImageResource* resource, bool load) override {
        if (load) ++loads;
        return new Kiv::Image(nullptr, Kiv::ImageRect{}, resource);
    }
    int64_t GetTimeSecUTC() override { return 1'700'000'000; }

    int LastRate() const { return rates.empty() ? -1 : rates.back(); }

    Kiv::Ptr<FakeScreen> screen;
    Kiv::Ptr<Kiv::MemoryStorage> storage;
    std::vector<Kiv::PDImageResource*> resources;
    std::vector<int> rates;
    int flushes = 0;
    int loads = 0;
    int platform = 5;
};

// A window stand-in that records what the device asks of it.
class FakeWindow : public Kiv::DeviceWindow {
public:
    bool IsTouching() override { return touching; }
    void SetWindowActive(bool active) override { log.push_back(active ? "active" : "inactive"); }
    void PauseWindowAndLayers() override { log.push_back("pause"); }
    void HandleFrame(double) override { ++frames; }
    void RunTouchTest() override { log.push_back("test on"); }
    void StopTouchTest() override { log.push_back("test off"); }

    bool touching = false;
    int frames = 0;
    std::vector<std::string> log;
};

// The framework's tick in these tests: it moves only when a test advances it, so every time the kernel
// measures is exact and no test waits.
class TestClock {
public:
    static uint32_t Tick() { return now; }
    static inline uint32_t now = 0;
};

inline void AdvanceClock(double seconds) {
    TestClock::now += static_cast<uint32_t>(std::llround(seconds * 1000));
}

// Resets the kernel's static state around every test and empties the deferred-deletion list.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Close to the wrap, so that every elapsed time also crosses it.
        TestClock::now = 0xFFFFF000u;
        Kiv::_SetTickSource(&TestClock::Tick);
        Kiv::Object::DeleteUnused();
        ManualTimer::created.clear();
        Kiv::PDTimer::SetFactory(&ManualTimer::Create);
        Kiv::Device::_KivInitClass();
        Kiv::ActivityManager::_KivInitClass();
        Kiv::ImageBase::_KivInitClass();
        Kiv::Audio::_KivInitClass();
        owner = new Owner();
    }
    void TearDown() override {
        owner = nullptr;
        Kiv::Device::_KivInitClass();
        Kiv::ActivityManager::_KivInitClass();
        Kiv::Object::DeleteUnused();
        Kiv::_SetTickSource(nullptr);
    }

    // Prepares the device on a fake backend with owner as the controller.
    FakeDevice* PrepareDevice() { return PrepareDeviceOn(640, 960); }
    FakeDevice* PrepareDeviceOn(int width, int height) {
        device = new FakeDevice();
        device->screen = new FakeScreen(width, height);
        Kiv::Device::_Prepare(device, owner);
        return device;
    }

    Kiv::Delegator* Callee() { return owner->CreateWeakDelegator(Owner::METHOD_CALL); }

    Kiv::Ptr<Owner> owner;
    Kiv::Ptr<FakeDevice> device;
};

}  // namespace KivTest
