#include "KIV_AppController.h"

#include <algorithm>

#include "KIV_Audio.h"
#include "KIV_Device.h"
#include "KIV_Font.h"
#include "KIV_HomeScene.h"
#include "KIV_ImageBase.h"
#include "KIV_PreloadScene.h"
#include "Preload_uni.h"

namespace Tintwell {

using namespace Kiv;

void AppController::OnPrepareApp() {
    Ptr<Font> font = Font::CreateResourceFont(Ptr<Str>(Str::Create(FONT_NAME)), FONT_SCALE);
    Font::SetDefaultFonts(font, font);
}

// Made while preloads are set up, so that the loading screen runs OnInitApp as its first step.
void AppController::OnSetupPreloads() {
    PreloadImages();
    PreloadAudio();
    mainWindow = new SceneWindow();
    mainWindow->SetScene(Ptr<Scene>(new PreloadScene(mainWindow)), nullptr);
}

void AppController::OnInitApp() {
    Device::SetFPS(Device::FPS_CLASS_IDLE, 40, Device::FPS_CLASS_FULL);
}

// Each picture at every size it is drawn at in this screen's class.
void AppController::PreloadImages() {
    Preload_uni::Preload(ImageBase::GetLoadResolutionClass(), [](const char* name, int width, int height) {
        ImageBase::PreloadImage(Ptr<Str>(Str::Create(name)), width, height);
    });
}

void AppController::PreloadAudio() {
    for (const char* effect : EFFECTS)
        Audio::PreloadEffect(Ptr<Str>(Str::Create(effect)));
}

// One variant for both shapes of the window, so that a turn does not load another.
void AppController::ShowHomeScene() {
    const int side = static_cast<int>(std::max(mainWindow->GetWidth(), mainWindow->GetHeight()));
    mainWindow->SetBackground(ImageBase::LoadBestMatch(Ptr<Str>(Str::Create(IMAGE_BK)), side, side));
    mainWindow->SetScene(Ptr<Scene>(new HomeScene(mainWindow)), nullptr);
}

}  // namespace Tintwell

namespace Kiv {

Controller* _CreateAppController() {
    return new Tintwell::AppController();
}

}  // namespace Kiv
