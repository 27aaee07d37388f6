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

bool Engine::Init(const EngineConfig& config) {
    Shutdown();
    config_ = config;
    const Uint32 systems = config.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        std::fprintf(stderr, "vorra: SDL_Init failed: %s\n", SDL_GetError());
        return false;
    }
    if (!CreateSurface()) {
        Shutdown();
        return false;
    }
    loader_.SetRoot(config.assetsDir);
    ParticleSystem::SetSeedBase(config.particleSeed);
    textures_ = std::make_unique<TextureCache>(loader_);
    text_ = std::make_unique<TextRenderer>(loader_);
    text_->SetDefaultFontFile(config.defaultFontFile);
    if (config.headless || !config.audio) {
        sound_ = std::make_unique<RecordingSoundPlayer>();
    } else {
        sound_ = std::make_unique<MixerSoundPlayer>(loader_);
    }
    interval_ = DEFAULT_INTERVAL;
    directBlits_ = true;
    animating_ = false;
    ended_ = false;
    touching_ = false;
    return true;
}

bool Engine::CreateSurface() {
    if (config_.headless) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, config_.width, config_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.width, config_.height, SDL_WINDOW_SHOWN);
        if (window_ != nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "vorra: cannot create the drawing surface: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void Engine::DestroySurface() {
    Texture::InvalidateAll();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
}

void Engine::Shutdown() {
    if (sound_) sound_->End();
    sound_.reset();
    http_.reset();
    text_.reset();
    textures_.reset();
    scheduler_ = Scheduler();
    loader_ = ResourceLoader();
    root_ = nullptr;
    input_ = nullptr;
    if (renderer_ == nullptr && window_ == nullptr && surface_ == nullptr) return;
    DestroySurface();
    SDL_Quit();
}

void Engine::SetFrameSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == config_.width && height == config_.height)) return;
    config_.width = width;
    config_.height = height;
    if (window_ != nullptr) {
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    if (renderer_ == nullptr) return;
    DestroySurface();
    CreateSurface();
}

HttpClient& Engine::Http() {
    if (!http_) http_ = std::make_unique<HttpClient>();
    return *http_;
}

void Engine::SetAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Engine::StartAnimation() {
    if (ended_) return;
    if (!animating_) lastMicros_ = TheClock().MonotonicMicros();
    animating_ = true;
}

static double SecondsSince(std::uint64_t micros) {
    return static_cast<double>(TheClock().MonotonicMicros() - micros) / 1e6;
}

double Engine::SecondsUntilFrame() const {
    return std::max(0.0, interval_ - SecondsSince(lastMicros_));
}

double Engine::SecondsUntilTaskDue() const {
    return scheduler_.SecondsUntilDue(SecondsSince(lastMicros_));
}

void Engine::StopAnimation() {
    animating_ = false;
}

void Engine::RunWithScene(Node* root) {
    root_ = root;
    StartAnimation();
}

void Engine::End() {
    ended_ = true;
    animating_ = false;
    root_ = nullptr;
}

void Engine::SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    if (sound_) sound_->End();
    sound_ = std::move(player);
}

void Engine::TouchDown(float x, float y, int pointer) {
    if (touching_) return;
    touching_ = true;
    touchPointer_ = pointer;
    if (input_ != nullptr) input_->TouchBegan(x, y);
}

void Engine::TouchMove(float x, float y, int pointer) {
    if (!touching_ || pointer != touchPointer_) return;
    if (input_ != nullptr) input_->TouchMoved(x, y);
}

void Engine::TouchUp(float x, float y, int pointer) {
    if (!touching_ || pointer != touchPointer_) return;
    touching_ = false;
    if (input_ != nullptr) input_->TouchEnded(x, y);
}

void Engine::TouchCancel() {
    if (!touching_) return;
    touching_ = false;
    if (input_ != nullptr) input_->TouchCancelled();
}

void Engine::BackKey() {
    if (input_ != nullptr) input_->BackKey();
}

void Engine::Wheel(float x, float y, float dx, float dy) {
    if (input_ != nullptr) input_->Wheel(x, y, dx, dy);
}

void Engine::Tick() {
    if (!animating_ || ended_) return;
    const std::uint64_t now = TheClock().MonotonicMicros();
    const float dt = static_cast<float>(static_cast<double>(now - lastMicros_) / 1e6);
    lastMicros_ = now;
    if (root_ != nullptr) AdvanceTree(*root_, dt);
    scheduler_.Update(dt);
    if (http_ && animating_) http_->Poll();
}

void Engine::Draw() {
    if (renderer_ == nullptr || ended_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawList list(renderer_, directBlits_ ? surface_ : nullptr);
    if (root_ != nullptr) DrawTree(*root_, list);
    drawCalls_ = list.DrawCalls();
    directBlitCount_ = list.DirectBlits();
}

void Engine::Present() {
    if (renderer_ != nullptr && window_ != nullptr) SDL_RenderPresent(renderer_);
}

bool Engine::ReadPixels(Bitmap* out) {
    if (renderer_ == nullptr) return false;
    Bitmap frame(config_.width, config_.height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                             frame.width * 4) != 0) {
        return false;
    }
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
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
    if (info.max_texture_width == 0) return info.max_texture_height;
    if (info.max_texture_height == 0) return info.max_texture_width;
    return std::min(info.max_texture_width, info.max_texture_height);
}

void Engine::ReloadGraphics() {
    Texture::InvalidateAll();
    if (renderer_ == nullptr) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

}  // namespace vorra
