// Turns the window's SDL events into the host's calls: the left mouse button into touches (only the pointer
// that began one), the wheel and a touchpad's two-finger scroll into wheel steps (both from the desktop's
// units into frame pixels), Escape and AC Back into the back key, the other keys the framework knows into its
// key codes, F11 and Alt+Enter into full screen, F12 into a screenshot, focus and minimising into background
// and foreground (once the window has settled), a new window size into the resize path, closing into the
// terminate path, a lost renderer into the reload path, and with --debug the debug keys.
#pragma once

#include <SDL_keycode.h>

#include "HostCore.h"

union SDL_Event;

namespace Tintwell {

class EventMapper {
public:
    EventMapper(HostCore& host, bool debugKeys) : core(host), debug(debugKeys) {}

    void Handle(const SDL_Event& event);

    // The framework's code of a key with its modifiers (Kiv::KeyCodes); NONE for a key it has no use for.
    static int KeyCode(SDL_Keycode key, Uint16 modifiers);
    // Taken by the host itself: F11 and Alt+Enter (full screen), F12 (a screenshot).
    static bool IsHostKey(SDL_Keycode key, Uint16 modifiers);
    // The window's size in the desktop's units when it was last seen outside full screen; 0 before.
    int WindowedWidth() const { return windowedWidth; }
    int WindowedHeight() const { return windowedHeight; }

private:
    void Key(const SDL_Keysym& key, bool repeat);
    void HostKey(SDL_Keycode key);
    bool DebugKey(SDL_Keycode key);
    void Screenshot();
    void WindowResized();
    bool WindowSettled() const;

    HostCore& core;
    bool debug;
    int touchPointer = 0;
    bool hadFocus = false;
    int windowedWidth = 0;
    int windowedHeight = 0;
};

}  // namespace Tintwell
