/*
 * Drives the engine and the host core on a manual clock, so that a run depends on its steps and
 * not on real time. Launch has to come first, as the other steps act on the engine it starts;
 * after that Advance alone moves the clock and asks for ticks. Script steps end up in the same
 * methods a test calls directly. A terminate request is noticed between ticks and after a step,
 * and makes the script fail.
 */
#include "HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "KIV_KeyCodes.h"

namespace Tintwell {

// The core stops while the manual clock is still installed. The clock is a member and dies with
// this object, so the global one is reset before that; a host that was not launched leaves it
// alone.
HeadlessHost::~HeadlessHost() {
    core.Stop();
    if (launched) vorra::SetClock(nullptr);
}

bool HeadlessHost::Launch(HostOptions options, std::unique_ptr<vorra::AppDelegate> app) {
    options.headless = true;
    vorra::SetClock(&clock);
    // Set before Start, so that the destructor resets the clock even when Start fails.
    launched = true;
    if (!core.Start(options, std::move(app))) return false;
    // A headless engine always records sounds: there is no device to play them on.
    sounds = dynamic_cast<vorra::RecordingSoundPlayer*>(&vorra::Engine::Get().Sound());
    return true;
}

// Empty before a launch. The static list gives the returned reference something that outlives the
// call.
const std::vector<std::string>& HeadlessHost::Sounds() const {
    static const std::vector<std::string> none;
    return sounds != nullptr ? sounds->Calls() : none;
}

// Ticks land exactly when due, as the windowed host's wait ends; a tick due within the scheduler's
// tolerance after the end still runs, so that an advance of n frame intervals runs n frames although each
// interval is rounded up to a whole microsecond.
void HeadlessHost::Advance(double seconds) {
    vorra::Engine& engine = vorra::Engine::Get();
    // In whole microseconds: 0.1 s becomes 100000, and a span that rounds to 0 does nothing.
    const auto span = static_cast<std::uint64_t>(std::llround(seconds * 1e6));
    if (span == 0) return;
    const std::uint64_t end = clock.MonotonicMicros() + span;
    const auto last = end + static_cast<std::uint64_t>(vorra::Scheduler::TOLERANCE_SECONDS * 1e6);
    bool tickedInPlace = false;
    // Asked before each tick, so that a signal also ends a long wait.
    while (!engine.HasEnded() && !Interrupted()) {
        const std::uint64_t now = clock.MonotonicMicros();
        // Rounded up so that the clock does not stop just short of the due time: 16666.7 becomes
        // 16667. Without animation no tick is due, and the infinite wait sends the loop straight
        // to the end of the span.
        double wait = engine.IsAnimating() ? std::ceil(core.SecondsUntilTick() * 1e6) : HUGE_VAL;
        // A tick may find the next one due at once (idle work that took its whole turn); the one after that
        // moves the clock, so that the loop always ends.
        if (wait <= 0 && tickedInPlace) wait = 1;
        const double due = static_cast<double>(now) + wait;
        if (due > static_cast<double>(last)) {
            // A tick run within the tolerance may have carried the clock past the end already; it
            // is not turned back.
            if (now < end) clock.Advance(end - now);
            return;
        }
        clock.Advance(static_cast<std::uint64_t>(wait));
        tickedInPlace = wait <= 0;
        engine.Tick();
        core.CountFrame();
    }
}

// Remembers the point, because a script's up step has no coordinates and TouchUp lifts at the last
// one.
void HeadlessHost::TouchDown(float x, float y) {
    lastX = x;
    lastY = y;
    vorra::Engine::Get().TouchDown(x, y);
}

void HeadlessHost::TouchMove(float x, float y) {
    lastX = x;
    lastY = y;
    vorra::Engine::Get().TouchMove(x, y);
}

void HeadlessHost::TouchUp() {
    vorra::Engine::Get().TouchUp(lastX, lastY);
}

void HeadlessHost::TouchCancel() {
    vorra::Engine::Get().TouchCancel();
}

void HeadlessHost::Tap(float x, float y) {
    TouchDown(x, y);
    // Ticks that fall due in this time run while the touch is down.
    Advance(TAP_SECONDS);
    TouchUp();
}

void HeadlessHost::Wheel(float x, float y, float dx, float dy) {
    vorra::Engine::Get().Wheel(x, y, dx, dy);
}

void HeadlessHost::Back() {
    vorra::Engine::Get().BackKey();
}

// The back key has an engine call of its own; other codes pass unchanged.
void HeadlessHost::Key(int code) {
    if (code == Kiv::KeyCodes::BACK) {
        Back();
        return;
    }
    vorra::Engine::Get().Key(code);
}

void HeadlessHost::Background() {
    core.EnterBackground();
}

void HeadlessHost::Foreground() {
    core.EnterForeground();
}

void HeadlessHost::SetLanguage(const std::string& language) {
    core.Bridge().SetLanguage(language);
}

void HeadlessHost::SetIndents(int top, int bottom) {
    core.Bridge().SetIndents(top, bottom);
}

void HeadlessHost::Resize(int width, int height) {
    core.Resize(width, height);
}

bool HeadlessHost::Screenshot(const std::string& file) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (engine.HasEnded()) return false;
    // Shows the state after the latest step even when no tick has run since.
    engine.Draw();
    return engine.SaveScreenshot(file);
}

namespace {

// Keeps a dump at one line per layer by escaping line breaks and replacing other control bytes
// with "?". The unsigned cast lets bytes from 0x80 up pass, which leaves UTF-8 text whole.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted.push_back(static_cast<unsigned char>(c) < ' ' ? '?' : c);
    }
    return quoted + "\"";
}

}  // namespace

// Depth 2, text OK, position 10.4, 20.6 and size 100 by 40 give four blanks, the class name, then
// "OK" 10,21 100x40 and the state.
std::string HeadlessHost::DumpLine(const Kiv::HostBridge::ShownLayer& layer) {
    const auto pixels = [](double v) { return std::to_string(std::lround(v)); };
    std::string line(static_cast<std::size_t>(layer.depth) * 2, ' ');
    line += layer.className;
    if (!layer.text.empty()) line.append(" ").append(Quoted(layer.text));
    line.append(" ").append(pixels(layer.left)).append(",").append(pixels(layer.top));
    line.append(" ").append(pixels(layer.width)).append("x").append(pixels(layer.height));
    line += layer.enabled ? " enabled" : " disabled";
    if (layer.clickable) line += " clickable";
    return line;
}

bool HeadlessHost::Dump(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const Kiv::HostBridge::ShownLayer& layer : ShownLayers())
        out << DumpLine(layer) << '\n';
    // Closed before the test, so that a failed final flush counts as a failure too.
    out.close();
    return static_cast<bool>(out);
}

// The text has to match byte for byte. Matches are copied before the tap, because the tap advances
// time and the layers may change meanwhile.
bool HeadlessHost::TapText(const std::string& text, std::string* error) {
    std::vector<Kiv::HostBridge::ShownLayer> found;
    for (const Kiv::HostBridge::ShownLayer& layer : ShownLayers()) {
        if (layer.clickable && layer.enabled && layer.text == text) found.push_back(layer);
    }
    if (found.size() != 1) {
        const std::string count = found.empty() ? std::string("no") : std::to_string(found.size());
        *error = count + (found.size() > 1 ? " visible, enabled clickables" : " visible, enabled clickable") +
                 " with the text " + Quoted(text);
        return false;
    }
    const Kiv::HostBridge::ShownLayer& target = found.front();
    // A layer at left 100 with width 50 is tapped at x = 125.
    Tap(static_cast<float>(target.left + target.width / 2),
        static_cast<float>(target.top + target.height / 2));
    return true;
}

void HeadlessHost::Quit() {
    core.Terminate();
}

void HeadlessHost::ContextLost() {
    core.ContextLost();
}

// The flag keeps the answer true on later calls, so Advance stops, RunSteps still learns of it,
// and Quit is not repeated from here.
bool HeadlessHost::Interrupted() {
    if (!interrupted && HostCore::TakeTerminateRequest()) {
        interrupted = true;
        Quit();
    }
    return interrupted;
}

// Arguments sit where HeadlessScript stores them: the seconds of a wait in x, a window size in x
// and y. Shot, dump and tap-text can fail; the other steps count as done.
bool HeadlessHost::RunStep(const ScriptStep& step, std::string* error) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            Advance(step.x);
            break;
        case Kind::Down:
            TouchDown(step.x, step.y);
            break;
        case Kind::Move:
            TouchMove(step.x, step.y);
            break;
        case Kind::Up:
            TouchUp();
            break;
        case Kind::Cancel:
            TouchCancel();
            break;
        case Kind::Tap:
            Tap(step.x, step.y);
            break;
        case Kind::Back:
            Back();
            break;
        case Kind::Background:
            Background();
            break;
        case Kind::Foreground:
            Foreground();
            break;
        case Kind::Language:
            SetLanguage(step.text);
            break;
        case Kind::Shot:
            if (!Screenshot(step.text)) {
                *error = "cannot write the screenshot " + step.text;
                return false;
            }
            break;
        case Kind::Reload:
            ContextLost();
            break;
        case Kind::Quit:
            Quit();
            break;
        case Kind::Dump:
            if (!Dump(step.text)) {
                *error = "cannot write the dump " + step.text;
                return false;
            }
            break;
        case Kind::TapText:
            return TapText(step.text, error);
        case Kind::Key:
            Key(step.key);
            break;
        case Kind::Size:
            Resize(static_cast<int>(step.x), static_cast<int>(step.y));
            break;
    }
    return true;
}

bool HeadlessHost::RunScript(const std::string& text, std::string* error) {
    std::vector<ScriptStep> steps;
    // A parse error already names its line; RunSteps adds the line to problems met while running.
    return HeadlessScript::Parse(text, &steps, error) && RunSteps(steps, error);
}

bool HeadlessHost::RunSteps(const std::vector<ScriptStep>& steps, std::string* error) {
    const auto failed = [error](const ScriptStep& step, const std::string& problem) {
        *error = "line " + std::to_string(step.line) + ": " + problem;
        return false;
    };
    for (const ScriptStep& step : steps) {
        std::string problem;
        // Once the application has ended, the remaining steps are skipped and the script still
        // succeeds.
        if (!HasEnded() && !RunStep(step, &problem)) return failed(step, problem);
        // Catches a signal during steps that do not advance time, and reports one that Advance
        // stopped for against the step it arrived in.
        if (Interrupted()) return failed(step, "interrupted by a signal");
    }
    return true;
}

}  // namespace Tintwell
