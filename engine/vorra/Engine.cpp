/*
 * Owns the window or off-screen surface, the renderer and the services around them, and runs a
 * scene frame by frame. The caller drives it: Init comes first, then Tick advances the tree,
 * scheduler and network by the time since the last tick, Draw paints the tree through a DrawList
 * and Present shows it. Tick does not wait for the frame interval; SecondsUntilFrame and
 * SecondsUntilTaskDue tell the caller how long it may. config.width and config.height hold the
 * frame size in pixels. The scene and input handler are plain pointers that are dropped, not
 * freed, on Shutdown.
 */
#include "vorra/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vorra/Clock.h"
#include "vorra/DrawList.h"
#include "vorra/MixerSoundPlayer.h"
#include "vorra/ParticleSystem.h"

namespace vorra {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

bool Engine::Init(const EngineConfig& newConfig) {
    // Lets Init be called again: the old renderer and services go before the new configuration is
    // stored.
    Shutdown();
    config = newConfig;
    const Uint32 systems = newConfig.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        std::fprintf(stderr, "vorra: SDL_Init failed: %s\n", SDL_GetError());
        return false;
    }
    if (!CreateSurface()) {
        Shutdown();
        return false;
    }
    loader.SetRoot(newConfig.assetsDir);
    ParticleSystem::SetSeedBase(newConfig.particleSeed);
    textures = std::make_unique<TextureCache>(loader);
    text = std::make_unique<TextRenderer>(loader);
    text->SetDefaultFontFile(newConfig.defaultFontFile);
    if (newConfig.headless || !newConfig.audio) {
        sound = std::make_unique<RecordingSoundPlayer>();
    } else {
        sound = std::make_unique<MixerSoundPlayer>(loader);
    }
    interval = DEFAULT_INTERVAL;
    directBlits = true;
    animating = false;
    // End makes StartAnimation, Tick and Draw do nothing, and this clears it for the new run.
    ended = false;
    touching = false;
    return true;
}

bool Engine::CreateSurface() {
    if (config.headless) {
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.width, config.height, flags);
        if (window != nullptr) {
            if (config.minWidth > 0 && config.minHeight > 0)
                SDL_SetWindowMinimumSize(window, config.minWidth, config.minHeight);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        // On a high-density display the output has more pixels than the window has points: a
        // window 800 wide may give 1600, which becomes config.width, and PixelsPerPoint then
        // returns 2.
        if (renderer != nullptr) FollowWindowSize();
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "vorra: cannot create the drawing surface: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void Engine::DestroySurface() {
    // Order matters: textures belong to the renderer, and the renderer draws into the surface or
    // window, so each goes before what it depends on.
    Texture::InvalidateAll();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (window != nullptr) SDL_DestroyWindow(window);
    renderer = nullptr;
    surface = nullptr;
    window = nullptr;
}

void Engine::Shutdown() {
    if (sound) sound->End();
    sound.reset();
    http.reset();
    text.reset();
    textures.reset();
    scheduler = Scheduler();
    loader = ResourceLoader();
    root = nullptr;
    input = nullptr;
    if (renderer == nullptr && window == nullptr && surface == nullptr) return;
    DestroySurface();
    SDL_Quit();
}

void Engine::SetFrameSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == config.width && height == config.height)) return;
    config.width = width;
    config.height = height;
    if (window != nullptr) {
        SDL_SetWindowSize(window, width, height);
        return;
    }
    if (renderer == nullptr) return;
    // An off-screen surface cannot be resized, so it is rebuilt with its renderer; CreateSurface
    // reads the size stored above.
    DestroySurface();
    CreateSurface();
}

bool Engine::FollowWindowSize() {
    int w = 0, h = 0;
    if (window == nullptr || renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        return false;
    if (w <= 0 || h <= 0 || (w == config.width && h == config.height)) return false;
    config.width = w;
    config.height = h;
    return true;
}

float Engine::PixelsPerPoint() const {
    int points = 0, unused = 0;
    if (window == nullptr) return 1;
    SDL_GetWindowSize(window, &points, &unused);
    return points > 0 ? static_cast<float>(config.width) / static_cast<float>(points) : 1.0f;
}

void Engine::SetFullscreen(bool on) {
    if (window != nullptr) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Engine::IsFullscreen() const {
    // The desktop flag includes the bit of exclusive fullscreen, so this test is true for either
    // kind.
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Engine::SetWindowIcon(const Bitmap& icon) {
    if (window == nullptr || icon.width <= 0 || icon.height <= 0) return false;
    // SDL copies the pixels; the surface only borrows them for the call.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr) return false;
    SDL_SetWindowIcon(window, pixels);
    SDL_FreeSurface(pixels);
    return true;
}

HttpClient& Engine::Http() {
    // Created on first use, so Tick has nothing to poll until something asks for it.
    if (!http) http = std::make_unique<HttpClient>();
    return *http;
}

void Engine::SetAnimationInterval(double seconds) {
    if (seconds > 0) interval = seconds;
}

void Engine::StartAnimation() {
    if (ended) return;
    // Restarting sets the reference time so that the pause is not counted in the next dt; when
    // already running, resetting it would lose elapsed time.
    if (!animating) lastMicros = TheClock().MonotonicMicros();
    animating = true;
}

static double SecondsSince(std::uint64_t micros) {
    return static_cast<double>(TheClock().MonotonicMicros() - micros) / 1e6;
}

double Engine::SecondsUntilFrame() const {
    // With an interval of 0.05 and 0.02 seconds gone this gives 0.03; a late frame gives 0, not a
    // negative wait.
    return std::max(0.0, interval - SecondsSince(lastMicros));
}

double Engine::SecondsUntilTaskDue() const {
    // The scheduler is advanced in Tick, so it is told how much time has passed since then.
    return scheduler.SecondsUntilDue(SecondsSince(lastMicros));
}

void Engine::StopAnimation() {
    animating = false;
}

void Engine::RunWithScene(Node* scene) {
    root = scene;
    StartAnimation();
}

void Engine::End() {
    ended = true;
    animating = false;
    root = nullptr;
}

void Engine::SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    if (sound) sound->End();
    sound = std::move(player);
}

void Engine::TouchDown(float x, float y, int pointer) {
    // The first pointer down owns the touch; others are ignored until it lifts or the touch is
    // cancelled, so the handler follows one finger.
    if (touching) return;
    touching = true;
    touchPointer = pointer;
    if (input != nullptr) input->TouchBegan(x, y);
}

void Engine::TouchMove(float x, float y, int pointer) {
    if (!touching || pointer != touchPointer) return;
    if (input != nullptr) input->TouchMoved(x, y);
}

void Engine::TouchUp(float x, float y, int pointer) {
    if (!touching || pointer != touchPointer) return;
    touching = false;
    if (input != nullptr) input->TouchEnded(x, y);
}

void Engine::TouchCancel() {
    if (!touching) return;
    touching = false;
    if (input != nullptr) input->TouchCancelled();
}

void Engine::BackKey() {
    if (input != nullptr) input->BackKey();
}

void Engine::Key(int code) {
    if (input != nullptr) input->Key(code);
}

void Engine::Wheel(float x, float y, float dx, float dy) {
    if (input != nullptr) input->Wheel(x, y, dx, dy);
}

void Engine::Tick() {
    if (!animating || ended) return;
    const std::uint64_t now = TheClock().MonotonicMicros();
    // Elapsed time is not capped: after a stall of 3 seconds the tree and scheduler get a step of
    // 3.
    const float dt = static_cast<float>(static_cast<double>(now - lastMicros) / 1e6);
    lastMicros = now;
    if (root != nullptr) AdvanceTree(*root, dt);
    scheduler.Update(dt);
    // Checked again because a node or task may have stopped or ended the engine during this tick.
    if (http && animating) http->Poll();
}

void Engine::Draw() {
    if (renderer == nullptr || ended) return;
    // A new DrawList assumes no clip and skips a change to none, so a clip left from the last
    // frame would stay in force.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawList list(renderer, directBlits ? surface : nullptr);
    if (root != nullptr) DrawTree(*root, list);
    drawCalls = list.DrawCalls();
    directBlitCount = list.DirectBlits();
}

void Engine::Present() {
    if (renderer != nullptr && window != nullptr) SDL_RenderPresent(renderer);
}

bool Engine::ReadPixels(Bitmap* out) {
    if (renderer == nullptr) return false;
    Bitmap frame(config.width, config.height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4) !=
        0) {
        return false;
    }
    // Blending may leave other alpha values, but the frame is a finished opaque picture.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4)
        frame.rgba[i] = 255;
    *out = std::move(frame);
    return true;
}

bool Engine::SaveScreenshot(const std::string& file) {
    Bitmap frame;
    return ReadPixels(&frame) && SavePng(frame, file);
}

int Engine::MaxTextureSize() const {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return 0;
    // A limit of 0 means the renderer reports none, so the other one counts; 0 is returned when
    // neither is known.
    if (info.max_texture_width == 0) return info.max_texture_height;
    if (info.max_texture_height == 0) return info.max_texture_width;
    return std::min(info.max_texture_width, info.max_texture_height);
}

void Engine::ReloadGraphics() {
    Texture::InvalidateAll();
    if (renderer == nullptr) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace vorra
