// The one interface through which the application plugs into the engine and the host, and the factory the
// host calls to get it. The framework's kernel implements both; the host ships a small demo until then.
#pragma once

#include <memory>

namespace vorra {

class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    // The drawing surface exists, with this size in pixels. The first call comes once, before OnLaunch; a
    // later call means the renderer lost its textures (the engine has already reloaded them).
    virtual void OnRendererInit(int width, int height) = 0;
    virtual void OnLaunch() = 0;  // once, before the first engine frame
    // The frame (the engine's drawing surface) has taken this new size in pixels: a resized window, full
    // screen. Called only after OnLaunch.
    virtual void OnResize(int, int) {}
    virtual void OnEnterBackground() = 0;  // once per stay in the background; a touch was cancelled first
    virtual void OnEnterForeground() = 0;
    // Window closed, SIGINT or SIGTERM, the end of a script: save, then end the engine (Engine::End).
    virtual void OnTerminate() = 0;
};

// Defined by the application (exactly one definition per program).
std::unique_ptr<AppDelegate> CreateAppDelegate();

}  // namespace vorra
