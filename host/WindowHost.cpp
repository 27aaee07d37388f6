/*
 * Runs the game in a desktop window, from choosing its size to remembering it at the end. Run sets
 * up SDL, picks the opening state, starts the core and then loops: it sleeps until an event or the
 * next tick, hands over all waiting events, and ticks and draws once when a frame is due. While
 * the engine is not animating it only handles events. The final window state is read before the
 * core stops and saved afterwards.
 */
#include "WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "EventMapper.h"
#include "vorra/Bitmap.h"
#include "vorra/Clock.h"
#include "vorra/ResourceLoader.h"

namespace Tintwell {

// Aims for a 2:3 portrait window by height and falls back to the width on narrow desktops. With a
// share of 0.85, a usable 1920x1080 gives 612x918, while 400x1000 would need a width of 567 and so
// becomes 400x600.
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

WindowState WindowHost::StartState(const HostOptions& options, const WindowState* remembered, int usableWidth,
                                   int usableHeight) {
    WindowState state;
    if (options.width > 0) {
        state.width = options.width;
        // An explicit size is taken as it is; only a remembered one is fitted into the desktop,
        // which may have shrunk since.
        state.height = options.height;
    } else if (remembered != nullptr) {
        state = *remembered;
        state.FitInto(usableWidth, usableHeight);
    } else {
        DefaultSize(usableWidth, usableHeight, &state.width, &state.height);
    }
    // Remembered full screen is ignored when --size is given, since the asked size would otherwise
    // not be seen.
    state.fullscreen =
        options.fullscreen || (options.width <= 0 && remembered != nullptr && remembered->fullscreen);
    return state;
}

std::string WindowHost::IconFile(const std::string& assetsDir) {
    for (const char* name : ICON_FILES) {
        std::error_code e;
        const std::string file = assetsDir + name;
        if (std::filesystem::is_regular_file(file, e)) return file;
    }
    return {};
}

// No icon is no error: a desktop file gives Wayland its icon anyway.
void WindowHost::SetIcon(const std::string& assetsDir) {
    const std::string file = IconFile(assetsDir);
    std::vector<std::uint8_t> bytes;
    vorra::Bitmap icon;
    if (file.empty() || !vorra::ReadWholeFile(file, &bytes) ||
        !vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKind::Png, &icon) ||
        !vorra::Engine::Get().SetWindowIcon(icon))
        std::fprintf(stderr, "tintwell: the window has no icon (none found beside %s)\n", assetsDir.c_str());
}

// Until the next tick is due, rounded up so that the wait ends at or after it; never longer than the idle
// wait, so that a signal is noticed.
int WindowHost::WaitMilliseconds() const {
    if (!vorra::Engine::Get().IsAnimating()) return IDLE_WAIT_MS;
    // Rounding down would wake too early: 16.3 ms becomes 17, not 16.
    const double due = std::ceil(core.SecondsUntilTick() * 1000);
    return static_cast<int>(std::min(due, static_cast<double>(IDLE_WAIT_MS)));
}

int WindowHost::Run(HostOptions options, std::unique_ptr<vorra::AppDelegate> app) {
    // The hints and variables must be in place before SDL_Init for the video setup to see them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT and SIGTERM take our terminate path
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // mouse events only: fingers arrive as the mouse
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tintwell");
    // The window's class (X11) and app id (Wayland) name the desktop file; the caller's own choice stays.
    setenv("SDL_VIDEO_X11_WMCLASS", APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", APP_ID, 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tintwell: no display: %s\n", SDL_GetError());
        return 1;
    }
    // Preset values for when the desktop's usable area cannot be read.
    SDL_Rect usable{0, 0, 640, 1130};
    SDL_GetDisplayUsableBounds(0, &usable);
    const std::string stateFile = WindowState::File();
    WindowState remembered;
    const bool known = WindowState::Load(stateFile, &remembered);
    WindowState state = StartState(options, known ? &remembered : nullptr, usable.w, usable.h);
    // The chosen state goes back into the options, because the core would turn a width of 0 into
    // 640.
    options.width = state.width;
    options.height = state.height;
    options.fullscreen = state.fullscreen;
    if (!core.Start(options, std::move(app))) {
        core.Stop();
        return 1;
    }
    vorra::Engine& engine = vorra::Engine::Get();
    SetIcon(HostCore::AssetsDir(options));
    EventMapper events(core, options.debug);
    while (!engine.HasEnded()) {
        if (HostCore::TakeTerminateRequest()) {
            core.Terminate();
            break;
        }
        SDL_Event event;
        // Once one event arrives, the rest of the queue is drained too, so a burst of mouse moves
        // costs one frame rather than one each.
        if (SDL_WaitEventTimeout(&event, WaitMilliseconds()) != 0) {
            events.Handle(event);
            while (!engine.HasEnded() && SDL_PollEvent(&event) != 0)
                events.Handle(event);
        }
        if (engine.HasEnded() || !engine.IsAnimating()) continue;
        // An event can end the wait early; the frame is still not due then.
        if (core.SecondsUntilTick() > 0) continue;
        engine.Tick();
        if (engine.HasEnded()) break;
        engine.Draw();
        engine.Present();
        core.CountFrame();
        // The count is at least 1 here, so the default of -1 never matches and the game runs on.
        if (core.Frames() == options.frames) core.Terminate();
    }
    // The size outside full screen, kept while full screen hides it.
    if (events.WindowedWidth() > 0) {
        state.width = events.WindowedWidth();
        state.height = events.WindowedHeight();
    }
    // Asked before Stop, which shuts the engine down.
    state.fullscreen = engine.IsFullscreen();
    core.Stop();
    if (!stateFile.empty() && !state.Save(stateFile))
        std::fprintf(stderr, "tintwell: cannot remember the window in %s\n", stateFile.c_str());
    return 0;
}

}  // namespace Tintwell
