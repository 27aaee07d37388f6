// The test host: the desktop host without a window, a display or a sound device. Time moves only when told
// (a manual clock), the engine ticks exactly when the windowed host's wait would end, and every step of a
// script is a call here. GoogleTest suites drive it in-process; `tintwell --headless --script FILE` drives it
// from a file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HeadlessScript.h"
#include "HostCore.h"
#include "KIV_HostBridge.h"
#include "vorra/Clock.h"
#include "vorra/SoundPlayer.h"

namespace Tintwell {

class HeadlessHost {
public:
    static constexpr double TAP_SECONDS = 0.1;

    HeadlessHost() = default;
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    bool Launch(HostOptions options, std::unique_ptr<vorra::AppDelegate> app);
    // Ticks whenever due (frames; tasks too under a native timer); only the clock moves while stopped.
    void Advance(double seconds);
    void TouchDown(float x, float y);
    void TouchMove(float x, float y);
    void TouchUp();
    void TouchCancel();
    void Tap(float x, float y);  // down, 0.1 s, up
    // Wheel steps with the pointer at (x, y), positive to the right and downwards.
    void Wheel(float x, float y, float dx, float dy);
    void Back();
    // A key of Kiv::KeyCodes; Escape is the back key.
    void Key(int code);
    void Background();
    void Foreground();
    void SetLanguage(const std::string& language);
    void SetIndents(int top, int bottom);
    // The frame takes the new size, as a resized window does.
    void Resize(int width, int height);
    bool Screenshot(const std::string& file);
    // The visible layers of the window, one line each (see DumpLine).
    std::vector<Kiv::HostBridge::ShownLayer> ShownLayers() const { return Kiv::HostBridge::ShownLayers(); }
    bool Dump(const std::string& file);
    // Taps the centre of the one visible, enabled clickable whose text is text; false with the reason when
    // there is none or more than one.
    bool TapText(const std::string& text, std::string* error);
    // Indent, class, the text in quotes (when any), x,y wxh in window pixels, enabled, clickable.
    static std::string DumpLine(const Kiv::HostBridge::ShownLayer& layer);
    void Quit();         // the terminate path
    void ContextLost();  // as if the renderer had lost its textures

    bool HasEnded() const { return core.HasEnded(); }
    int Frames() const { return core.Frames(); }
    const std::vector<std::string>& OpenedUrls() { return core.Bridge().OpenedUrls(); }
    const std::vector<std::string>& Sounds() const;  // every sound player call, in order
    vorra::ManualClock& Clock() { return clock; }
    HostCore& Core() { return core; }

    // Reads a whole script (see HostUsage), then runs it; false with a message naming the line of the first
    // malformed step (nothing has run then), of a screenshot that could not be written, or of the step a
    // terminate request (SIGINT, SIGTERM) stopped at.
    bool RunScript(const std::string& text, std::string* error);
    bool RunSteps(const std::vector<ScriptStep>& steps, std::string* error);

private:
    bool RunStep(const ScriptStep& step, std::string* error);
    bool Interrupted();  // a pending terminate request has taken the terminate path

    vorra::ManualClock clock;
    HostCore core;
    vorra::RecordingSoundPlayer* sounds = nullptr;
    float lastX = 0, lastY = 0;
    bool launched = false;
    bool interrupted = false;
};

}  // namespace Tintwell
