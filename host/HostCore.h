// What the windowed and the headless host share: folders, the engine, the host bridge, the application
// delegate and the lifecycle rules (background once, a touch cancelled first; terminate once).
#pragma once

#include <csignal>
#include <memory>
#include <string>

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

    // Makes the folders, starts the engine, installs the bridge, then the renderer-init and launch calls.
    // False with a message on stderr when something essential is missing.
    bool Start(const HostOptions& options, std::unique_ptr<vorra::AppDelegate> app);
    void Stop();  // the delegate, the bridge and the engine go away

    void EnterBackground();
    void EnterForeground();
    void Terminate();  // the application saves and ends the engine; nothing happens a second time
    void ContextLost();
    bool InBackground() const { return background_; }
    void CountFrame() { ++frames_; }
    int Frames() const { return frames_; }
    bool HasEnded() const { return vorra::Engine::Get().HasEnded(); }
    // Seconds until the engine's next tick is due: the next frame, or sooner the earliest scheduled task
    // when the host serves as a native timer (it waits exactly); 0 when due now.
    double SecondsUntilTick() const;

    // SIGINT and SIGTERM ask for the terminate path; the hosts' loops take the request between frames.
    static void RequestTerminate() { terminateRequested_ = 1; }  // async-signal-safe
    static bool TakeTerminateRequest() {
        const bool requested = terminateRequested_ != 0;
        terminateRequested_ = 0;
        return requested;
    }

    DesktopBridge& Bridge() { return *bridge_; }
    vorra::AppDelegate& App() { return *app_; }

    // Folder resolution, exposed for tests: the writable folder ends in "/".
    static std::string WritableDir(const HostOptions& options);
    static std::string AssetsDir(const HostOptions& options);
    static std::string SystemFont(const HostOptions& options);
    static std::string ProgramDir();

private:
    std::unique_ptr<DesktopBridge> bridge_;
    std::unique_ptr<vorra::AppDelegate> app_;
    bool background_ = false;
    bool terminated_ = false;
    bool started_ = false;
    int frames_ = 0;
    static inline volatile std::sig_atomic_t terminateRequested_ = 0;
};

}  // namespace Tintwell
