// Fixtures of the action tests: an owner whose active state the test sets, actions that log every update
// into one shared list, a sound player that logs effects, and a fixture that resets the activity manager
// around every test. Frames are advanced by hand through the activity manager.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "KIV_ActivityManager.h"
#include "KIV_Audio.h"
#include "KIV_Device.h"
#include "KIV_FrameworkObject.h"
#include "KIV_InstantAction.h"
#include "KIV_IntervalAction.h"
#include "KIV_Library.h"
#include "KIV_PDAudioPlayer.h"

namespace KivTest {

using Log = std::vector<std::string>;

class Owner : public Kiv::FrameworkObject {
public:
    static constexpr int METHOD_CALL = Kiv::METHOD_APPLICATION_FIRST;

    bool IsActive() override { return active; }
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override {
        if (methodId != METHOD_CALL) return FrameworkObject::InvokeMethod(methodId, params);
        ++calls;
        lastParams = params;
        if (onCall) onCall();
        return true;
    }

    bool active = true;
    int calls = 0;
    Kiv::Ptr<Kiv::Array<Kiv::Object*>> lastParams;
    std::function<void()> onCall;
};

// "name first" at its first update, "name p" for every update at progress p (two decimals).
class ProbeAction : public Kiv::IntervalAction {
public:
    ProbeAction(const char* probeName, double seconds, Log* probeLog)
        : IntervalAction(seconds), name(probeName), log(probeLog) {}

protected:
    void FirstHit() override { log->push_back(name + " first"); }
    void Update(double progress) override {
        char text[32];
        std::snprintf(text, sizeof text, " %.2f", progress);
        log->push_back(name + text);
    }

private:
    std::string name;
    Log* log;
};

// "name!" each time it is performed.
class ProbeInstant : public Kiv::InstantAction {
public:
    ProbeInstant(const char* probeName, Log* probeLog) : name(probeName), log(probeLog) {}

protected:
    void Perform() override { log->push_back(name + "!"); }

private:
    std::string name;
    Log* log;
};

class EffectLog : public Kiv::PDAudioPlayer {
public:
    void PreloadMusic(Kiv::Str*) override {}
    void PlayMusic(Kiv::Str*, bool) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void SetMusicVolume(double) override {}
    void PreloadEffect(Kiv::Str*) override {}
    void PlayEffect(Kiv::Str* name, bool) override { played.push_back(name->GetString()); }
    void StopAllEffects() override {}
    void SetEffectsVolume(double) override {}
    double GetEffectsVolume() override { return 1.0; }
    void End() override {}

    std::vector<std::string> played;
};

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kiv::_InitLibrary();
        Kiv::Object::DeleteUnused();
        Kiv::ActivityManager::_KivInitClass();
        owner = new Owner();
    }
    void TearDown() override {
        owner = nullptr;
        Kiv::ActivityManager::_KivInitClass();
        Kiv::Object::DeleteUnused();
    }

    // One frame of activities followed by the frame's sweep of released objects.
    static void Frame(double dt) {
        Kiv::ActivityManager::ProcessTimedObjects(dt);
        Kiv::Object::DeleteUnused();
    }
    ProbeAction* Probe(const char* name, double seconds) { return new ProbeAction(name, seconds, &log); }
    ProbeInstant* Instant(const char* name) { return new ProbeInstant(name, &log); }
    // The log so far, emptied.
    Log Take() {
        Log taken;
        taken.swap(log);
        return taken;
    }

    Kiv::Ptr<Owner> owner;
    Log log;
};

}  // namespace KivTest
