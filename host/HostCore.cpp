/*
 * Brings the game up and down in a fixed order and passes lifecycle events to the application in
 * between. Start resolves the folders and takes the lock, then sets up the engine, the bridge and
 * the application; Stop undoes this from the application back to the lock. The event methods do
 * nothing once the engine has ended, and a resize or a lost renderer reaches the application only
 * after the engine has caught up. A failed Start may already hold the lock, so Stop has to follow
 * it too; the destructor makes sure of that.
 */
#include "HostCore.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "KIV_HostBridge.h"

namespace Tintwell {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// The error_code overload does not throw: a path that is missing or cannot be examined simply
// counts as no folder.
bool IsDir(const fs::path& p) {
    std::error_code e;
    return fs::is_directory(p, e);
}

// Without its resources the application cannot start; the kernel names a missing file of a folder that
// exists.
bool CheckAssetsDir(const std::string& dir) {
    std::error_code e;
    const fs::file_status status = fs::status(dir, e);
    if (fs::is_directory(status)) return true;
    // The error code is empty when the path exists but is something else, such as a plain file;
    // the system then has no message to offer.
    const std::string why = e ? e.message() : "not a folder";
    std::fprintf(stderr, "tintwell: the resource folder %s cannot be used (%s)\n", dir.c_str(), why.c_str());
    return false;
}

// stderr always; the box too when windowed (it waits for the player; a desktop without one answers at
// once, and stderr has said it).
void TellAlreadyRunning(const std::string& dir, bool headless) {
    const std::string running = "Tintwell is already running with the data folder " + dir + ".";
    const std::string once = "Only one game at a time can use it.";
    std::fprintf(stderr, "tintwell: %s %s\n", running.c_str(), once.c_str());
    if (headless) return;
    // This instance has nothing to save, so Ctrl+C and SIGTERM end it at once rather than waiting behind
    // the box for a click. The box does not wrap its text: one sentence a line.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const std::string box = "Tintwell is already running\nwith the data folder " + dir + ".\n" + once;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tintwell", box.c_str(), nullptr);
}

}  // namespace

HostCore::~HostCore() {
    Stop();
}

std::string HostCore::ProgramDir() {
    std::error_code e;
    // Linux keeps this link to the running binary, so the result depends neither on the working
    // directory nor on how the program was called.
    const fs::path exe = fs::read_symlink("/proc/self/exe", e);
    return e ? std::string(".") : exe.parent_path().string();
}

std::string HostCore::WritableDir(const HostOptions& options) {
    if (!options.dataDir.empty()) return WithSlash(options.dataDir);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; a relative or empty value falls through to HOME. A value of
    // /data gives /data/tintwell/.
    if (xdg != nullptr && xdg[0] == '/') return WithSlash(xdg) + "tintwell/";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME leaves ./.local/share/tintwell/, below the working directory.
    return WithSlash(home != nullptr && home[0] != '\0' ? home : ".") + ".local/share/tintwell/";
}

// The build tree keeps the resources beside the program's folder; an installed program finds them at the
// same place relative to itself under any prefix (bin/tintwell and share/tintwell/).
std::string HostCore::AssetsDir(const HostOptions& options) {
    if (!options.assetsDir.empty()) return WithSlash(options.assetsDir);
    const fs::path here = ProgramDir();
    for (const fs::path& p : {(here / TINTWELL_INSTALLED_ASSETS).lexically_normal(), here / "assets",
                              here.parent_path() / "assets"}) {
        // The first candidate that exists wins, the installed place before the build tree's. The
        // fallback after the loop is not tested here; CheckAssetsDir does that in Start.
        if (IsDir(p)) return WithSlash(p.string());
    }
    return WithSlash(TINTWELL_SOURCE_ASSETS);
}

// The game ships its one font; it also serves text whose font file cannot be opened.
std::string HostCore::SystemFont(const HostOptions& options) {
    if (!options.systemFont.empty()) return options.systemFont;
    return AssetsDir(options) + "Ubuntu-Medium.ttf";
}

bool HostCore::Start(const HostOptions& options, std::unique_ptr<vorra::AppDelegate> application) {
    if (!application) {
        std::fprintf(stderr, "tintwell: no application to start\n");
        return false;
    }
    vorra::EngineConfig config;
    config.headless = options.headless;
    config.audio = options.audio;
    config.width = options.width > 0 ? options.width : 640;
    config.height = options.height > 0 ? options.height : 960;
    config.assetsDir = AssetsDir(options);
    config.writableDir = WritableDir(options);
    config.defaultFontFile = SystemFont(options);
    config.particleSeed = options.seed;
    config.resizable = !options.headless;
    // The minimum must not exceed the size asked for: 200x500 gets a minimum of 200x320, so the
    // window can open as requested.
    config.minWidth = std::min(MIN_RESIZED_SIDE, config.width);
    config.minHeight = std::min(MIN_RESIZED_SIDE, config.height);
    config.fullscreen = options.fullscreen && !options.headless;
    // The resources are checked first, so a wrong resource folder ends the start before a writable
    // folder is created. The lock comes before the engine, so a second instance stops here without
    // starting one.
    if (!CheckAssetsDir(config.assetsDir) || !LockWritableDir(config.writableDir, options.headless))
        return false;
    vorra::Engine& engine = vorra::Engine::Get();
    if (!engine.Init(config)) return false;
    // A window on a high-density screen has more pixels than its size in the desktop's units.
    frameWidth = engine.FrameWidth();
    frameHeight = engine.FrameHeight();

    DesktopBridge::Settings s;
    s.width = frameWidth;
    s.height = frameHeight;
    s.dpi = options.dpi;
    s.fontSize = options.fontSize;
    s.store = options.store;
    s.indentTop = options.indentTop;
    s.indentBottom = options.indentBottom;
    s.language = options.lang.empty() ? LanguageFromLocale(std::getenv("LANG")) : options.lang;
    s.connected = options.connected;
    s.launchOpener = options.browser && !options.headless;
    s.newsBase = options.newsBase;
    s.touchTest = options.touchTest;
    bridge = std::make_unique<DesktopBridge>(s);
    // Installed before the first application call, so that OnRendererInit and OnLaunch already
    // find the bridge in place.
    Kiv::HostBridge::Install(bridge.get());

    app = std::move(application);
    background = false;
    terminated = false;
    started = true;
    frames = 0;
    app->OnRendererInit(frameWidth, frameHeight);
    app->OnLaunch();
    return true;
}

bool HostCore::LockWritableDir(const std::string& dir, bool headless) {
    std::error_code e;
    fs::create_directories(dir, e);
    // The folder itself is tested rather than the error code: what matters is that it is there
    // now, whoever made it.
    if (!IsDir(dir)) {
        std::fprintf(stderr, "tintwell: cannot create the writable folder %s (%s)\n", dir.c_str(),
                     e.message().c_str());
        return false;
    }
    std::string why;
    switch (lock.Acquire(dir, &why)) {
        case DataFolderLock::Result::Acquired:
            return true;
        case DataFolderLock::Result::HeldElsewhere:
            TellAlreadyRunning(dir, headless);
            return false;
        // The game still runs when the folder cannot be locked; only the guard against a second
        // instance is lost.
        case DataFolderLock::Result::Unavailable:
            std::fprintf(
                stderr,
                "tintwell: cannot lock the data folder %s (%s); a second instance would not be noticed\n",
                dir.c_str(), why.c_str());
            return true;
    }
    return true;
}

void HostCore::Stop() {
    if (started) std::fprintf(stderr, "tintwell: ended after %d frames\n", frames);
    started = false;
    // The application goes first, while the bridge and the engine its destructor may use still
    // exist. The bridge is then uninstalled before it is destroyed, so that no pointer to a dead
    // object stays installed.
    app.reset();
    if (bridge) Kiv::HostBridge::Install(nullptr);
    bridge.reset();
    vorra::Engine::Get().Shutdown();
    // Released last: another instance can take the folder only after the application and the
    // engine are done with it.
    lock.Release();
}

void HostCore::EnterBackground() {
    if (background || HasEnded()) return;
    vorra::Engine::Get().TouchCancel();
    background = true;
    app->OnEnterBackground();
}

void HostCore::EnterForeground() {
    if (!background || HasEnded()) return;
    background = false;
    app->OnEnterForeground();
}

void HostCore::Terminate() {
    if (terminated || HasEnded()) return;
    // Set before OnTerminate runs, so that a call arriving from inside it returns at once and the
    // application does not save twice.
    terminated = true;
    vorra::Engine::Get().TouchCancel();
    app->OnTerminate();
    vorra::Engine::Get().End();
}

void HostCore::Resize(int width, int height) {
    if (!started || HasEnded()) return;
    vorra::Engine::Get().SetFrameSize(width, height);
    FollowWindowSize();
}

void HostCore::FollowWindowSize() {
    if (!started || HasEnded()) return;
    vorra::Engine& engine = vorra::Engine::Get();
    engine.FollowWindowSize();
    // Window events may report a size that is already in use; returning here spares the
    // application a needless layout.
    if (engine.FrameWidth() == frameWidth && engine.FrameHeight() == frameHeight) return;
    frameWidth = engine.FrameWidth();
    frameHeight = engine.FrameHeight();
    // The bridge is told first, so that the application reads the new metrics from it during
    // OnResize.
    bridge->SetWindowSize(frameWidth, frameHeight);
    app->OnResize(frameWidth, frameHeight);
}

double HostCore::SecondsUntilTick() const {
    vorra::Engine& engine = vorra::Engine::Get();
    const double frame = engine.SecondsUntilFrame();
    // Before Start and after Stop there is no bridge, and the next frame alone decides.
    if (!bridge || !bridge->isNativeTimerSupported()) return frame;
    return std::min(frame, engine.SecondsUntilTaskDue());
}

void HostCore::ContextLost() {
    if (HasEnded()) return;
    vorra::Engine& engine = vorra::Engine::Get();
    // The engine renews its graphics before the application is called, because OnRendererInit runs
    // here a second time and needs a working renderer.
    engine.ReloadGraphics();
    app->OnRendererInit(engine.FrameWidth(), engine.FrameHeight());
}

}  // namespace Tintwell
