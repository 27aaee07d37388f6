#include "HeadlessHost.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tintwell {

namespace {

bool ToFloat(const std::string& s, float* out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(*out);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

}  // namespace

HeadlessHost::~HeadlessHost() {
    core_.Stop();
    if (launched_) vorra::SetClock(nullptr);
}

bool HeadlessHost::Launch(HostOptions options, std::unique_ptr<vorra::AppDelegate> app) {
    options.headless = true;
    vorra::SetClock(&clock_);
    launched_ = true;
    if (!core_.Start(options, std::move(app))) return false;
    // A headless engine always records sounds: there is no device to play them on.
    sounds_ = dynamic_cast<vorra::RecordingSoundPlayer*>(&vorra::Engine::Get().Sound());
    return true;
}

const std::vector<std::string>& HeadlessHost::Sounds() const {
    static const std::vector<std::string> none;
    return sounds_ != nullptr ? sounds_->Calls() : none;
}

void HeadlessHost::Advance(double seconds) {
    vorra::Engine& engine = vorra::Engine::Get();
    auto remaining = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    while (remaining > 0 && !engine.HasEnded()) {
        if (!engine.IsAnimating()) {
            clock_.Advance(static_cast<std::uint64_t>(remaining));
            return;
        }
        const auto step = std::max<std::int64_t>(1, std::llround(engine.AnimationInterval() * 1e6));
        clock_.Advance(static_cast<std::uint64_t>(step));
        remaining -= step;
        engine.Tick();
        core_.CountFrame();
    }
}

void HeadlessHost::TouchDown(float x, float y) {
    lastX_ = x;
    lastY_ = y;
    vorra::Engine::Get().TouchDown(x, y);
}

void HeadlessHost::TouchMove(float x, float y) {
    lastX_ = x;
    lastY_ = y;
    vorra::Engine::Get().TouchMove(x, y);
}

void HeadlessHost::TouchUp() {
    vorra::Engine::Get().TouchUp(lastX_, lastY_);
}

void HeadlessHost::TouchCancel() {
    vorra::Engine::Get().TouchCancel();
}

void HeadlessHost::Tap(float x, float y) {
    TouchDown(x, y);
    Advance(TAP_SECONDS);
    TouchUp();
}

void HeadlessHost::Back() {
    vorra::Engine::Get().BackKey();
}

void HeadlessHost::Background() {
    core_.EnterBackground();
}

void HeadlessHost::Foreground() {
    core_.EnterForeground();
}

void HeadlessHost::SetLanguage(const std::string& language) {
    core_.Bridge().SetLanguage(language);
}

void HeadlessHost::SetIndents(int top, int bottom) {
    core_.Bridge().SetIndents(top, bottom);
}

bool HeadlessHost::Screenshot(const std::string& file) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (engine.HasEnded()) return false;
    engine.Draw();
    return engine.SaveScreenshot(file);
}

void HeadlessHost::Quit() {
    core_.Terminate();
}

void HeadlessHost::ContextLost() {
    core_.ContextLost();
}

bool HeadlessHost::RunStep(const std::vector<std::string>& w, std::string* error) {
    const std::string& cmd = w[0];
    const std::size_t args = w.size() - 1;
    float x = 0, y = 0;
    const auto point = [&] { return args == 2 && ToFloat(w[1], &x) && ToFloat(w[2], &y); };
    if (cmd == "wait" && args == 1 && ToFloat(w[1], &x) && x >= 0) {
        Advance(x);
    } else if ((cmd == "down" || cmd == "move" || cmd == "tap") && point()) {
        if (cmd == "down") TouchDown(x, y);
        if (cmd == "move") TouchMove(x, y);
        if (cmd == "tap") Tap(x, y);
    } else if (cmd == "up" && args == 0) {
        TouchUp();
    } else if (cmd == "cancel" && args == 0) {
        TouchCancel();
    } else if (cmd == "back" && args == 0) {
        Back();
    } else if ((cmd == "background" || cmd == "pause") && args == 0) {
        Background();
    } else if ((cmd == "foreground" || cmd == "resume") && args == 0) {
        Foreground();
    } else if (cmd == "lang" && args == 1 && w[1].size() == 2) {
        SetLanguage(w[1]);
    } else if (cmd == "shot" && args == 1) {
        if (!Screenshot(w[1])) {
            *error = "cannot write the screenshot " + w[1];
            return false;
        }
    } else if (cmd == "reload" && args == 0) {
        ContextLost();
    } else if (cmd == "quit" && args == 0) {
        Quit();
    } else {
        *error = "unknown step or bad arguments: " + cmd;
        return false;
    }
    return true;
}

bool HeadlessHost::RunScript(const std::string& text, std::string* error) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        if (HasEnded()) break;
        if (!RunStep(words, error)) {
            *error = "line " + std::to_string(number) + ": " + *error;
            return false;
        }
    }
    return true;
}

}  // namespace tintwell
