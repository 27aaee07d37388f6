#include "WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "vorra/Clock.h"

namespace tintwell {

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
    if (!core_.Start(options, std::move(app))) {
        core_.Stop();
        return 1;
    }
    vorra::Engine& engine = vorra::Engine::Get();
    std::uint64_t lastFrame = vorra::TheClock().MonotonicMicros();
    while (!engine.HasEnded()) {
        if (terminateRequested_) {
            core_.Terminate();
            break;
        }
        const std::uint64_t now = vorra::TheClock().MonotonicMicros();
        const auto interval = static_cast<std::uint64_t>(engine.AnimationInterval() * 1e6);
        const std::uint64_t due = lastFrame + interval;
        const int wait =
            engine.IsAnimating() ? static_cast<int>(due > now ? (due - now + 999) / 1000 : 0) : IDLE_WAIT_MS;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, std::min(wait, IDLE_WAIT_MS)) != 0) {
            Handle(event);
            while (!engine.HasEnded() && SDL_PollEvent(&event) != 0)
                Handle(event);
        }
        if (engine.HasEnded() || !engine.IsAnimating()) continue;
        if (vorra::TheClock().MonotonicMicros() < due) continue;
        lastFrame = vorra::TheClock().MonotonicMicros();
        engine.Tick();
        if (engine.HasEnded()) break;
        engine.Draw();
        engine.Present();
        core_.CountFrame();
        if (core_.Frames() == options.frames) core_.Terminate();
    }
    core_.Stop();
    return 0;
}

void WindowHost::DebugKey(int key) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (key == SDLK_F3) {
        if (core_.InBackground()) {
            core_.EnterForeground();
        } else {
            core_.EnterBackground();
        }
    } else if (key == SDLK_F11) {
        core_.ContextLost();
    } else if (key == SDLK_F12 && !engine.HasEnded()) {
        const std::string file =
            engine.WritableDir() + "screenshot-" + std::to_string(++screenshots_) + ".png";
        engine.Draw();
        const bool saved = engine.SaveScreenshot(file);
        std::fprintf(stderr, "tintwell: %s %s\n", saved ? "saved" : "could not save", file.c_str());
    }
}

void WindowHost::Handle(const SDL_Event& e) {
    vorra::Engine& engine = vorra::Engine::Get();
    switch (e.type) {
        case SDL_QUIT:
            core_.Terminate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || engine.IsTouching()) break;
            touchPointer_ = static_cast<int>(e.button.which);
            SDL_CaptureMouse(SDL_TRUE);
            engine.TouchDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y), touchPointer_);
            break;
        case SDL_MOUSEMOTION:
            if (!engine.IsTouching() || static_cast<int>(e.motion.which) != touchPointer_) break;
            if ((e.motion.state & SDL_BUTTON_LMASK) == 0) {  // released where we could not see it
                SDL_CaptureMouse(SDL_FALSE);
                engine.TouchCancel();
                break;
            }
            engine.TouchMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), touchPointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            SDL_CaptureMouse(SDL_FALSE);
            engine.TouchUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                           static_cast<int>(e.button.which));
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                engine.BackKey();
                break;
            }
            DebugKey(e.key.keysym.sym);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SDL_CaptureMouse(SDL_FALSE);
                    core_.EnterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    core_.EnterForeground();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            core_.ContextLost();
            break;
        default:
            break;
    }
}

}  // namespace tintwell
