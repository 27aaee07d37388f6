/*
 * Takes one SDL event at a time in Handle and passes it to the host core or the engine. A key
 * press is offered in a fixed order, as back key, host key, debug key and then framework key, and
 * the first that claims it ends it. A touch runs from button down to button up or cancel, tied to
 * one pointer by touchPointer and the engine's IsTouching. Clicks, the wheel and keys meant for
 * the application bring the host to the foreground before they act.
 */
#include "EventMapper.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "DesktopFolders.h"
#include "KIV_KeyCodes.h"

namespace Tintwell {

namespace {

using Kiv::KeyCodes;

// Keys that repeat while held: moving the focus and scrolling.
bool Repeats(int code) {
    // Compares without the modifiers, so that Shift+Tab repeats as Tab does. The range test relies
    // on KeyCodes keeping the scrolling keys, and nothing else, from UP to END.
    const int base = KeyCodes::Base(code);
    return base == KeyCodes::TAB || (base >= KeyCodes::UP && base <= KeyCodes::END);
}

int BaseCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB:
            return KeyCodes::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCodes::ENTER;
        case SDLK_SPACE:
            return KeyCodes::SPACE;
        case SDLK_UP:
            return KeyCodes::UP;
        case SDLK_DOWN:
            return KeyCodes::DOWN;
        case SDLK_LEFT:
            return KeyCodes::LEFT;
        case SDLK_RIGHT:
            return KeyCodes::RIGHT;
        case SDLK_PAGEUP:
            return KeyCodes::PAGE_UP;
        case SDLK_PAGEDOWN:
            return KeyCodes::PAGE_DOWN;
        case SDLK_HOME:
            return KeyCodes::HOME;
        case SDLK_END:
            return KeyCodes::END;
        case SDLK_KP_0:
            return '0';
        default:
            break;
    }
    // SDL orders the keypad as 1 to 9 and then 0, which is why 0 has its own case above. Keypad 7
    // gives '1' + 6, that is '7'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + static_cast<int>(key - SDLK_KP_1);
    // The function keys are consecutive in SDL, so F5 becomes KeyCodes::F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCodes::F1 + static_cast<int>(key - SDLK_F1);
    // SDL's codes for these keys are their ASCII characters, lower case for letters, and pass
    // through unchanged.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<int>(key);
    return KeyCodes::NONE;
}

}  // namespace

int EventMapper::KeyCode(SDL_Keycode key, Uint16 modifiers) {
    const int base = BaseCode(key);
    // An unknown key stays NONE whatever modifiers are held; with their bits added it would pass
    // the NONE test in Key.
    if (base == KeyCodes::NONE) return base;
    int code = base;
    // The KMOD masks cover the left and the right key, hence a test for any of their bits.
    if ((modifiers & KMOD_SHIFT) != 0) code |= KeyCodes::SHIFT;
    if ((modifiers & KMOD_CTRL) != 0) code |= KeyCodes::CTRL;
    if ((modifiers & KMOD_ALT) != 0) code |= KeyCodes::ALT;
    return code;
}

bool EventMapper::IsHostKey(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || key == SDLK_F12 || (enter && (modifiers & KMOD_ALT) != 0);
}

void EventMapper::Key(const SDL_Keysym& key, bool repeat) {
    vorra::Engine& engine = vorra::Engine::Get();
    // The scancode catches AC Back whatever symbol the layout gives it. Repeats are dropped, so
    // holding the key goes back one step.
    if (key.sym == SDLK_ESCAPE || key.scancode == SDL_SCANCODE_AC_BACK) {
        if (repeat) return;
        core.EnterForeground();
        engine.BackKey();
        return;
    }
    // Tested before the framework's codes, because F11, F12 and Enter have codes there too.
    // Repeats are swallowed, or a held F11 would keep flipping full screen.
    if (IsHostKey(key.sym, key.mod)) {
        if (!repeat) HostKey(key.sym);
        return;
    }
    // Without the debug keys, F3 and F4 go on as ordinary keys.
    if (debug && !repeat && DebugKey(key.sym)) return;
    const int code = KeyCode(key.sym, key.mod);
    if (code == KeyCodes::NONE || (repeat && !Repeats(code))) return;
    core.EnterForeground();
    engine.Key(code);
}

// Any key but F12 toggles full screen, which is right because IsHostKey has already narrowed the
// choice.
void EventMapper::HostKey(SDL_Keycode key) {
    vorra::Engine& engine = vorra::Engine::Get();
    if (key == SDLK_F12) {
        Screenshot();
        return;
    }
    engine.SetFullscreen(!engine.IsFullscreen());
}

// The pictures folder when the desktop has one, else the data folder.
void EventMapper::Screenshot() {
    vorra::Engine& engine = vorra::Engine::Get();
    if (engine.HasEnded()) return;
    const std::string pictures = DesktopFolders::PicturesDir();
    const std::string file = DesktopFolders::ScreenshotFile(
        pictures.empty() ? engine.WritableDir() : pictures, std::time(nullptr));
    // Draws first, so that the file shows the application's present state.
    engine.Draw();
    const bool saved = engine.SaveScreenshot(file);
    std::fprintf(stderr, "tintwell: %s %s\n",
                 saved ? "saved the screenshot" : "could not save the screenshot", file.c_str());
}

// F3 switches between background and foreground and F4 plays a lost renderer, through the same
// core calls as the real events in Handle.
bool EventMapper::DebugKey(SDL_Keycode key) {
    if (key == SDLK_F3) {
        if (core.InBackground()) {
            core.EnterForeground();
        } else {
            core.EnterBackground();
        }
        return true;
    }
    if (key == SDLK_F4) {
        core.ContextLost();
        return true;
    }
    return false;
}

void EventMapper::WindowResized() {
    vorra::Engine& engine = vorra::Engine::Get();
    // Full screen sizes are not recorded, so the windowed size outlasts a switch to full screen.
    // The core follows the new size in either case.
    if (engine.Window() != nullptr && !engine.IsFullscreen())
        SDL_GetWindowSize(engine.Window(), &windowedWidth, &windowedHeight);
    core.FollowWindowSize();
}

// While the window is being set up (a renderer that recreates it hides and shows it again before the first
// frame), hiding it is no loss of focus. Once it has had focus or shown a frame, it is.
bool EventMapper::WindowSettled() const {
    return hadFocus || core.Frames() > 0;
}

void EventMapper::Handle(const SDL_Event& e) {
    vorra::Engine& engine = vorra::Engine::Get();
    // Mouse positions come in the desktop's units, the frame is in pixels.
    const float scale = engine.PixelsPerPoint();
    switch (e.type) {
        case SDL_QUIT:
            core.Terminate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press during a touch is ignored, so that one touch runs at a time.
            if (e.button.button != SDL_BUTTON_LEFT || engine.IsTouching()) break;
            core.EnterForeground();  // a click on a window in the background brings it back before it acts
            touchPointer = static_cast<int>(e.button.which);
            // Capture keeps motion and the release coming while the pointer is outside the window.
            // Release, cancel and loss of focus give it back.
            SDL_CaptureMouse(SDL_TRUE);
            // At 2 pixels per point, a click at 100, 50 touches the frame at 200, 100.
            engine.TouchDown(scale * e.button.x, scale * e.button.y, touchPointer);
            break;
        case SDL_MOUSEMOTION:
            if (!engine.IsTouching() || static_cast<int>(e.motion.which) != touchPointer) break;
            if ((e.motion.state & SDL_BUTTON_LMASK) == 0) {  // released where we could not see it
                SDL_CaptureMouse(SDL_FALSE);
                engine.TouchCancel();
                break;
            }
            engine.TouchMove(scale * e.motion.x, scale * e.motion.y, touchPointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || static_cast<int>(e.button.which) != touchPointer) break;
            SDL_CaptureMouse(SDL_FALSE);
            engine.TouchUp(scale * e.button.x, scale * e.button.y, touchPointer);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts upwards as positive; the engine counts the way the view moves, downwards. A touchpad
            // gives fractions of a step. As a click does, the wheel brings a window in the background back.
            core.EnterForeground();
            engine.Wheel(scale * e.wheel.mouseX, scale * e.wheel.mouseY, e.wheel.preciseX, -e.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            Key(e.key.keysym, e.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Given back whether the window has settled or not, since the release may not
                    // reach a window that has lost the focus.
                    SDL_CaptureMouse(SDL_FALSE);
                    if (!WindowSettled()) {
                        engine.TouchCancel();
                        break;
                    }
                    core.EnterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // From here on WindowSettled answers true, so the next loss of focus sends the
                    // host to the background.
                    hadFocus = true;
                    core.EnterForeground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    core.EnterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    WindowResized();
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
