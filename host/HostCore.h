// What the windowed and the headless host share: folders, the engine, the host bridge, the application
// delegate and the lifecycle rules (background once, a touch cancelled first; terminate once).
#pragma once

#include <csignal>
#include <memory>
#include <string>

#include "DataFolderLock.h"
#include "DesktopBridge.h"
#include "HostOptions.h"
#include "vorra/AppDelegate.h"
#include "vorra/Engine.h"

namespace Tintwell {

class HostCore {
public:
    HostCore() = default;
    ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    // Checks the resource folder, makes the writable folder and locks it, starts the engine, installs the
    // bridge, then the renderer-init and launch calls. False with a message on stderr when something
    // essential is missing, and when another instance runs on the same writable folder (told in a message
    // box too when windowed); nothing in the writable folder is touched then.
    bool Start(const HostOptions& options, std::unique_ptr<vorra::AppDelegate> application);
    void Stop();  // the delegate, the bridge, the engine and the folder lock go away

    void EnterBackground();
    void EnterForeground();
    void Terminate();  // the application saves and ends the engine; nothing happens a second time
    void ContextLost();
    // The frame took a new pixel size (windowed: the window's; headless: width x height): the bridge's
    // metrics and the application follow. Nothing when the size is unchanged.
    void Resize(int width, int height);
    void FollowWindowSize();
    bool InBackground() const { return background; }
    void CountFrame() { ++frames; }
    int Frames() const { return frames; }
    bool HasEnded() const { return vorra::Engine::Get().HasEnded(); }
    // Seconds until the engine's next tick is due: the next frame, or sooner the earliest scheduled task
    // when the host serves as a native timer (it waits exactly); 0 when due now.
    double SecondsUntilTick() const;

    // SIGINT and SIGTERM ask for the terminate path; the hosts' loops take the request between frames.
    static void RequestTerminate() { _terminateRequested = 1; }  // async-signal-safe
    static bool TakeTerminateRequest() {
        const bool requested = _terminateRequested != 0;
        _terminateRequested = 0;
        return requested;
    }

    DesktopBridge& Bridge() { return *bridge; }
    vorra::AppDelegate& App() { return *app; }

    // Folder resolution, exposed for tests: the writable folder ends in "/".
    static std::string WritableDir(const HostOptions& options);
    static std::string AssetsDir(const HostOptions& options);
    static std::string SystemFont(const HostOptions& options);
    static std::string ProgramDir();

private:
    // False, with the reason told, when the writable folder cannot be made or another instance holds it.
    bool LockWritableDir(const std::string& dir, bool headless);

    DataFolderLock lock;
    std::unique_ptr<DesktopBridge> bridge;
    std::unique_ptr<vorra::AppDelegate> app;
    bool background = false;
    bool terminated = false;
    bool started = false;
    int frames = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    static inline volatile std::sig_atomic_t _terminateRequested = 0;
};

}  // namespace Tintwell
