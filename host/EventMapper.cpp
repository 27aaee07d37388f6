#include "EventMapper.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace Tintwell {

void EventMapper::DebugKey(int key) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (key == SDLK_F3) {
        if (core.InBackground()) {
            core.EnterForeground();
        } else {
            core.EnterBackground();
        }
    } else if (key == SDLK_F11) {
        core.ContextLost();
    } else if (key == SDLK_F12 && !engine.HasEnded()) {
        const std::string file =
            engine.WritableDir() + "screenshot-" + std::to_string(++screenshots) + ".png";
        engine.Draw();
        const bool saved = engine.SaveScreenshot(file);
        std::fprintf(stderr, "tintwell: %s %s\n", saved ? "saved" : "could not save", file.c_str());
    }
}

// While the window is being set up (a renderer that recreates it hides and shows it again before the first
// frame), hiding it is no loss of focus. Once it has had focus or shown a frame, it is.
bool EventMapper::WindowSettled() const {
    return hadFocus || core.Frames() > 0;
}

void EventMapper::Handle(const SDL_Event& e) {
    vorra::Engine& engine = vorra::Engine::Get();
    switch (e.type) {
        case SDL_QUIT:
            core.Terminate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || engine.IsTouching()) break;
            core.EnterForeground();  // a click on a window in the background brings it back before it acts
            touchPointer = static_cast<int>(e.button.which);
            SDL_CaptureMouse(SDL_TRUE);
            engine.TouchDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y), touchPointer);
            break;
        case SDL_MOUSEMOTION:
            if (!engine.IsTouching() || static_cast<int>(e.motion.which) != touchPointer) break;
            if ((e.motion.state & SDL_BUTTON_LMASK) == 0) {  // released where we could not see it
                SDL_CaptureMouse(SDL_FALSE);
                engine.TouchCancel();
                break;
            }
            engine.TouchMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), touchPointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || static_cast<int>(e.button.which) != touchPointer) break;
            SDL_CaptureMouse(SDL_FALSE);
            engine.TouchUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y), touchPointer);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts upwards as positive; the engine counts the way the view moves, downwards. A touchpad
            // gives fractions of a step. As a click does, the wheel brings a window in the background back.
            core.EnterForeground();
            engine.Wheel(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY),
                         e.wheel.preciseX, -e.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                core.EnterForeground();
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
                    if (!WindowSettled()) {
                        engine.TouchCancel();
                        break;
                    }
                    core.EnterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    hadFocus = true;
                    core.EnterForeground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    core.EnterForeground();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            core.ContextLost();
            break;
        default:
            break;
    }
}

}  // namespace Tintwell
