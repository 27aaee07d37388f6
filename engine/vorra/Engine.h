// The director: the drawing surface (a window, or an off-screen surface when headless), the animation
// interval, the running scene, the frame step and every engine service. One per process, on one thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "vorra/Bitmap.h"
#include "vorra/HttpClient.h"
#include "vorra/InputDelegate.h"
#include "vorra/Node.h"
#include "vorra/ResourceLoader.h"
#include "vorra/Scheduler.h"
#include "vorra/SoundPlayer.h"
#include "vorra/TextRenderer.h"
#include "vorra/TextureCache.h"

namespace vorra {

struct EngineConfig {
    int width = 640;  // the frame (display) size in pixels
    int height = 960;
    bool headless = false;  // software renderer on a surface: no window, no video driver, no audio device
    bool audio = true;      // windowed: open the audio device (silent when there is none)
    // Windowed: width and height are the window's size in the desktop's units; the frame is the window's
    // pixel size (larger on a high-density screen), which the player may change when resizable.
    bool resizable = false;
    int minWidth = 0;  // the smallest window the player may make; 0: none
    int minHeight = 0;
    bool fullscreen = false;  // desktop full screen: the desktop's own mode, no mode change
    std::string title = "Tintwell";
    std::string assetsDir;    // the resource folder
    std::string writableDir;  // the application's writable folder, ending in "/"
    std::string defaultFontFile;
    std::uint32_t particleSeed = 1;
};

class Engine {
public:
    static constexpr double DEFAULT_INTERVAL = 1.0 / 60;

    static Engine& Get();

    bool Init(
        const EngineConfig& newConfig);  // false (with SDL's message on stderr) when no surface can be made
    void Shutdown();                     // frees every service; Init may follow again
    bool IsInitialised() const { return renderer != nullptr; }
    bool IsHeadless() const { return config.headless; }
    const EngineConfig& Config() const { return config; }
    const std::string& WritableDir() const { return config.writableDir; }

    // ---- frame and animation ----
    void SetFrameSize(int width, int height);
    // Windowed: takes the window's current pixel size as the frame size; true when it changed.
    bool FollowWindowSize();
    // Frame pixels per window unit: what a mouse position is multiplied by (1 without a window).
    float PixelsPerPoint() const;
    void SetFullscreen(bool on);  // desktop full screen; nothing without a window
    bool IsFullscreen() const;
    // The window's icon (RGBA); false without a window or when SDL refuses it.
    bool SetWindowIcon(const Bitmap& icon);
    int FrameWidth() const { return config.width; }
    int FrameHeight() const { return config.height; }
    void SetAnimationInterval(double seconds);
    double AnimationInterval() const { return interval; }
    void StartAnimation();  // the next frame's dt starts now: a pause is not counted
    void StopAnimation();   // nothing runs: no advancing, no tasks, no HTTP deliveries
    bool IsAnimating() const { return animating; }
    // Seconds until the next frame by the animation interval; 0 when it is due.
    double SecondsUntilFrame() const;
    // Seconds until the earliest scheduled task is due (infinity when none asks): a host that can wait
    // exactly ticks then as well, so timers need not wait for the next frame.
    double SecondsUntilTaskDue() const;
    void RunWithScene(Node* scene);  // the engine does not own the scene
    Node* RunningScene() const { return root; }
    void End();  // the scene is gone: no more frames; the host loop stops
    bool HasEnded() const { return ended; }

    // ---- services ----
    Scheduler& GetScheduler() { return scheduler; }
    ResourceLoader& Resources() { return loader; }
    TextureCache& Textures() { return *textures; }
    TextRenderer& Text() { return *text; }
    SoundPlayer& Sound() { return *sound; }
    void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);  // tests: a RecordingSoundPlayer
    // Made on first use, so a program that fetches nothing never initialises curl.
    HttpClient& Http();
    bool HasHttp() const { return http != nullptr; }
    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    // The renderer's largest texture side in pixels; 0 when it sets no limit or there is no renderer.
    int MaxTextureSize() const;

    // ---- input: only the pointer that began the current touch is forwarded ----
    void SetInputDelegate(InputDelegate* delegate) { input = delegate; }
    InputDelegate* Input() const { return input; }
    void TouchDown(float x, float y, int pointer = 0);  // ignored while a touch is in progress
    void TouchMove(float x, float y, int pointer = 0);
    void TouchUp(float x, float y, int pointer = 0);
    void TouchCancel();  // a touch in progress is cancelled (focus or capture lost, going to the background)
    bool IsTouching() const { return touching; }
    void BackKey();
    void Key(int code);                                // see InputDelegate::Key
    void Wheel(float x, float y, float dx, float dy);  // see InputDelegate::Wheel

    // ---- frames ----
    void Tick();  // one engine frame: advance the scene, run due tasks, deliver HTTP completions
    void Draw();  // the scene into the frame
    void Present();
    int LastDrawCalls() const { return drawCalls; }
    int LastDirectBlits() const { return directBlitCount; }
    // Headless: upright unscaled quads are blended straight into the frame surface, the rest goes through
    // SDL. Off: everything through SDL (tests compare the two).
    void SetDirectBlits(bool on) { directBlits = on; }
    bool ReadPixels(Bitmap* out);  // the frame as drawn, alpha forced to 255
    bool SaveScreenshot(const std::string& file);
    void ReloadGraphics();  // the renderer lost its textures: every texture uploads again on next use

private:
    Engine() = default;
    bool CreateSurface();
    void DestroySurface();

    EngineConfig config;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ResourceLoader loader;
    Scheduler scheduler;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<HttpClient> http;
    InputDelegate* input = nullptr;
    Node* root = nullptr;
    double interval = DEFAULT_INTERVAL;
    bool animating = false;
    bool ended = false;
    std::uint64_t lastMicros = 0;
    bool touching = false;
    int touchPointer = 0;
    int drawCalls = 0;
    int directBlitCount = 0;
    bool directBlits = true;
};

}  // namespace vorra
