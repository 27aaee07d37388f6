// Turns the window's SDL events into the host's calls: the left mouse button into touches (only the pointer
// that began one), the wheel and a touchpad's two-finger scroll into wheel steps, Escape and AC Back into the
// back key, focus and minimising into background and foreground (once the window has settled), closing into
// the terminate path, a lost renderer into the reload path, and the debug keys.
#pragma once

#include "HostCore.h"

union SDL_Event;

namespace Tintwell {

class EventMapper {
public:
    explicit EventMapper(HostCore& host) : core(host) {}

    void Handle(const SDL_Event& event);

private:
    void DebugKey(int key);
    bool WindowSettled() const;

    HostCore& core;
    int touchPointer = 0;
    int screenshots = 0;
    bool hadFocus = false;
};

}  // namespace Tintwell
