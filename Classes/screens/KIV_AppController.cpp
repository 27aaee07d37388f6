/*
 * Drives the game through the kernel's callbacks. The default fonts, the preloads and the main
 * window come first; OnInitApp then makes the model, loads the settings and starts the news
 * checks, so code that may run earlier tests Config::Shared(), mainWindow or the downloaders for
 * null. A save asked for through Config raises flushRequested and is served in OnFrame, while
 * pausing and closing write to the storage directly. The wanted track is remembered apart from
 * what is playing, so that music silenced by a zero volume can start again later.
 */
#include "KIV_AppController.h"

#include "KIV_AppConst.h"
#include "KIV_AppPlatform.h"
#include "KIV_Audio.h"
#include "KIV_Button.h"
#include "KIV_CheckBox.h"
#include "KIV_ClickableListItemPane.h"
#include "KIV_Config.h"
#include "KIV_Const.h"
#include "KIV_Device.h"
#include "KIV_Font.h"
#include "KIV_GameScene.h"
#include "KIV_ImageBase.h"
#include "KIV_MessageBox.h"
#include "KIV_PackageManager.h"
#include "KIV_SelectionOption.h"
#include "KIV_SkinManager.h"
#include "KIV_Slider.h"
#include "KIV_VelmoraApps.h"
#include "Preload_uni.h"

namespace Tintwell {

using namespace Kiv;

AppController* AppController::_shared = nullptr;

namespace {

// The platforms that keep the music tracks in memory.
bool PreloadsMusic(int platform) {
    return platform == 3 || platform == 4;
}

}  // namespace

AppController::AppController() {
    KIV_ASSERT(_shared == nullptr);
    _shared = this;
    // Captures nothing and reads _shared at the time of the call, so it may be called just while a
    // controller is registered.
    Config::SetSaveAndFlushFunction([] { _shared->SaveAppStateAndFlush(); });
}

// The model's singletons belong to this run of the application; the next one makes its own.
AppController::~AppController() {
    if (_shared != this) return;
    _shared = nullptr;
    // _shared is already null here, so a save asked for while the singletons are reset would go
    // through a null pointer if the function were still set.
    Config::SetSaveAndFlushFunction(nullptr);
    Config::_ResetShared();
    PackageManager::_ResetShared();
    GameScene::_ResetShared();
}

// --- Kernel ---

void AppController::OnPrepareApp() {
    flushRequested = false;
    levelCompleted = false;
    // Both the platform and the kernel must match: platform 1 with another kernel still gets
    // Ubuntu-Medium at scale 1.2.
    const bool light =
        Device::GetPlatform() == LIGHT_FONT_PLATFORM && Device::GetKernel() == LIGHT_FONT_KERNEL;
    Ptr<Str> name = Str::Create(light ? LIGHT_FONT_NAME : FONT_NAME);
    Ptr<Font> font = Font::CreateResourceFont(name, light ? LIGHT_FONT_SCALE : FONT_SCALE);
    Font::SetDefaultFonts(font, font);
}

// Made while preloads are set up, so that the loading screen runs OnInitApp as its first step.
void AppController::OnSetupPreloads() {
    PreloadImages();
    PreloadAudio();
    mainWindow = new MainWindow();
}

void AppController::OnInitApp() {
    // Made before the downloaders below, which are handed this registry.
    apps = new VelmoraApps();
    Device::SetFPS(Device::FPS_CLASS_IDLE, 40, Device::FPS_CLASS_FULL);
    // Both are held by their Shared().
    new PackageManager();
    new Config();
    // When images are being measured the stored settings are not read, and Config keeps the values
    // it was made with.
    if (!Const::MEASURE_IMAGES) Config::Shared()->Load(Device::GetStorage());
    SkinManager::Initialize();
    Button::SetDefaultClickSound(AppConst::SOUND_BUTTON);
    SelectionOption::SetDefaultClickSound(AppConst::SOUND_BUTTON);
    CheckBox::SetDefaultClickSound(AppConst::SOUND_BUTTON);
    Slider::SetDefaultClickSound(AppConst::SOUND_BUTTON);
    ClickableListItemPane::SetDefaultClickSound(AppConst::SOUND_BUTTON);
    MessageBox::SetDefaultAppearSound(AppConst::SOUND_MSGBOX);
    allGamesNews = new NewsDownloader(NewsDownloader::MODE_ALL_GAMES, VelmoraApps::TINTWELL, apps);
    thisGameNews = new NewsDownloader(NewsDownloader::MODE_THIS_GAME, VelmoraApps::TINTWELL, apps);
    DownloadNews();
}

// Called at initialisation and on each resume; the null tests cover a resume that comes before
// OnInitApp.
void AppController::DownloadNews() {
    if (allGamesNews) allGamesNews->Download();
    if (thisGameNews) thisGameNews->Download();
}

NewsDownloader* AppController::GetNewsDownloader(int mode) const {
    KIV_ASSERT(mode == NewsDownloader::MODE_ALL_GAMES || mode == NewsDownloader::MODE_THIS_GAME);
    return mode == NewsDownloader::MODE_ALL_GAMES ? allGamesNews : thisGameNews;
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
    if (!PreloadsMusic(Device::GetPlatform())) return;
    for (Str* track :
         {AppConst::SOUND_BK_MENU.Get(), AppConst::SOUND_BK_GAME1.Get(), AppConst::SOUND_BK_GAME2.Get(),
          AppConst::SOUND_BK_GAME3.Get(), AppConst::SOUND_BK_GAME4.Get()})
        Audio::PreloadBackground(track);
}

void AppController::OnPause() {
    SaveAppStateToStorage();
    // Cleared after the save, so that a level won before the pause no longer counts once the game
    // resumes.
    levelCompleted = false;
}

void AppController::OnResume() {
    DownloadNews();
}

void AppController::OnCloseApp() {
    SaveAppStateToStorage();
}

void AppController::OnFrame(double) {
    if (flushRequested) SaveAppStateAndFlushImmediate();
}

// --- Saving ---

void AppController::SaveAppStateAndFlushImmediate() {
    // Cleared before saving, so that a request raised during the save itself is kept for the next
    // frame.
    flushRequested = false;
    SaveAppStateToStorage();
    Device::FlushStorage(true);
}

// Before OnInitApp there is nothing of the game to save.
void AppController::SaveAppStateToStorage() {
    if (!Config::Shared()) return;
    // The shown screen stores its game into Config, so this must come before Config is written;
    // the other way round the storage would get the previous state.
    if (mainWindow) mainWindow->SaveState();
    Config::Shared()->Save(Device::GetStorage());
}

// --- Sound ---

void AppController::ConfigureSound() {
    Config* config = Config::Shared();
    KIV_ASSERT(config != nullptr);
    ConfigureSound(config->GetSoundVolume(), config->GetMusicVolume());
}

void AppController::ConfigureSound(double soundVolume, double musicVolume) {
    Audio::SetEffectsVolume(soundVolume);
    Audio::SetBackgroundVolume(musicVolume);
    if (musicVolume <= 0) {
        Audio::StopBackground();
        return;
    }
    // The options sliders call this repeatedly as they move, so a track that is already playing is
    // left alone. Going from 0.4 to 0 stops the music, and going back to 0.4 plays the remembered
    // track again.
    if (backgroundMusic && !Audio::IsBackgroundPlaying()) Audio::PlayBackground(backgroundMusic);
}

void AppController::StartBackgroundMusic(Str* name) {
    if (!name) {
        backgroundMusic = nullptr;
        Audio::StopBackground();
        return;
    }
    // Compares the text and not the pointer, so another string with the same name does not restart
    // the track.
    if (backgroundMusic && backgroundMusic->Equals(name)) return;
    // Remembered before the volume is looked at: at volume 0 nothing plays, but ConfigureSound can
    // start this track when the volume rises.
    backgroundMusic = name;
    if (Config::Shared() && Config::Shared()->GetMusicVolume() > 0) {
        Audio::PlayBackground(name);
        return;
    }
    Audio::StopBackground();
}

void AppController::RateApp() {
    // Stored and saved before the store opens, so the choice holds even if the page fails to open;
    // the result of Rate is not used.
    Config::Shared()->SetRateGamePos(-1);
    Config::Shared()->SaveAndFlush();
    AppPlatform::Rate();
}

}  // namespace Tintwell

namespace Kiv {

Controller* _CreateAppController() {
    return new Tintwell::AppController();
}

}  // namespace Kiv
