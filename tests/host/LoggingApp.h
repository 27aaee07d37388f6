// A test application that logs each lifecycle and input call as a line, and stops the animation in the
// background as the kernel does. The host tests drive it and compare the log.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "KIV_KeyCodes.h"
#include "vorra/Engine.h"

namespace Tintwell {

// Appends one string per logged call to a vector that the caller owns, so a run can be compared as
// a list. OnLaunch registers the object for input and hands its own scene to the engine, and it
// leaves no line itself. The background, foreground and terminate calls write their line before
// they touch the engine, so the line is there whatever the engine does next.
class LoggingApp : public vorra::AppDelegate, public vorra::InputDelegate {
public:
    // The vector is kept by reference: it must not be null and must outlive the app.
    explicit LoggingApp(std::vector<std::string>* lines) : log(*lines) {}
    void OnRendererInit(int, int) override { Log("init"); }
    void OnLaunch() override {
        vorra::Engine::Get().SetInputDelegate(this);
        vorra::Engine::Get().RunWithScene(&scene);
    }
    void OnEnterBackground() override {
        Log("background");
        vorra::Engine::Get().StopAnimation();
    }
    void OnEnterForeground() override {
        Log("foreground");
        vorra::Engine::Get().StartAnimation();
    }
    void OnResize(int width, int height) override {
        Log("resize " + std::to_string(width) + "x" + std::to_string(height));
    }
    void OnTerminate() override {
        Log("terminate");
        vorra::Engine::Get().End();
    }
    void TouchBegan(float x, float y) override { Log("began " + Point(x, y)); }
    void TouchMoved(float x, float y) override { Log("moved " + Point(x, y)); }
    void TouchEnded(float x, float y) override { Log("ended " + Point(x, y)); }
    void TouchCancelled() override { Log("cancelled"); }
    void BackKey() override { Log("back"); }
    void Key(int code) override { Log("key " + Kiv::KeyCodes::Name(code)); }
    void Wheel(float x, float y, float dx, float dy) override {
        // %g drops trailing zeros, so steps of 1 and -0.5 give " 1,-0.5".
        char steps[48];
        std::snprintf(steps, sizeof steps, " %g,%g", dx, dy);
        Log("wheel " + Point(x, y) + steps);
    }

protected:
    void Log(std::string line) { log.push_back(std::move(line)); }
    vorra::Node& Scene() { return scene; }

private:
    static std::string Point(float x, float y) {
        // The casts cut toward zero: 10.9, 20.2 is logged as "10,20".
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
    std::vector<std::string>& log;
    vorra::Node scene;
};

}  // namespace Tintwell
