#include "WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "EventMapper.h"
#include "vorra/Clock.h"

namespace Tintwell {

void WindowHost::DefaultSize(int usableWidth, int usableHeight, int* width, int* height) {
    int h = static_cast<int>(std::lround(usableHeight * DESKTOP_HEIGHT_SHARE));
    int w = static_cast<int>(std::lround(h * 2.0 / 3.0));
    if (w > usableWidth) {
        w = usableWidth;
        h = static_cast<int>(std::lround(w * 1.5));
    }
    *width = std::max(w, 64);
    *height = std::max(h, 96);
}

// Until the next tick is due, rounded up so that the wait ends at or after it; never longer than the idle
// wait, so that a signal is noticed.
int WindowHost::WaitMilliseconds() const {
    if (!vorra::Engine::Get().IsAnimating()) return IDLE_WAIT_MS;
    const double due = std::ceil(core.SecondsUntilTick() * 1000);
    return static_cast<int>(std::min(due, static_cast<double>(IDLE_WAIT_MS)));
}

int WindowHost::Run(HostOptions options, std::unique_ptr<vorra::AppDelegate> app) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM take our terminate path
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // mouse events only: fingers arrive as the mouse
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (options.width <= 0) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "tintwell: no display: %s\n", SDL_GetError());
            return 1;
        }
        SDL_Rect usable{0, 0, 640, 1130};
        SDL_GetDisplayUsableBounds(0, &usable);
        DefaultSize(usable.w, usable.h, &options.width, &options.height);
    }
    if (!core.Start(options, std::move(app))) {
        core.Stop();
        return 1;
    }
    vorra::Engine& engine = vorra::Engine::Get();
    EventMapper events(core);
    while (!engine.HasEnded()) {
        if (HostCore::TakeTerminateRequest()) {
            core.Terminate();
            break;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, WaitMilliseconds()) != 0) {
            events.Handle(event);
            while (!engine.HasEnded() && SDL_PollEvent(&event) != 0)
                events.Handle(event);
        }
        if (engine.HasEnded() || !engine.IsAnimating()) continue;
        if (core.SecondsUntilTick() > 0) continue;
        engine.Tick();
        if (engine.HasEnded()) break;
        engine.Draw();
        engine.Present();
        core.CountFrame();
        if (core.Frames() == options.frames) core.Terminate();
    }
    core.Stop();
    return 0;
}

}  // namespace Tintwell
