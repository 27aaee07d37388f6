// The game's controller as the kernel drives it: the default fonts, the preloads and the main window of the
// loading screen, the model and settings, saving on pause, close and request (a request is served at the
// next frame, so that several in one frame save once), the background music, and the news checks. The
// tintwell program creates it through _CreateAppController.
#pragma once

#include "KIV_Apps.h"
#include "KIV_Controller.h"
#include "KIV_MainWindow.h"
#include "KIV_NewsDownloader.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Tintwell {

class AppController : public Kiv::Controller {
public:
    static constexpr const char* FONT_NAME = "Ubuntu-Medium";
    static constexpr double FONT_SCALE = 1.2;
    // The font of one platform and kernel combination.
    static constexpr const char* LIGHT_FONT_NAME = "Ubuntu Light";
    static constexpr double LIGHT_FONT_SCALE = 1.3;
    static constexpr int LIGHT_FONT_PLATFORM = 1;
    static constexpr int LIGHT_FONT_KERNEL = 2;
    // The effects every screen plays, preloaded before the first one shows.
    static constexpr const char* EFFECTS[] = {"badmove", "button", "color",    "flow",    "levelcomplete",
                                              "msgbox",  "star",   "starfall", "success", "tip",
                                              "tube",    "water1", "water2",   "water3"};

    // The one controller; a second is a programming error.
    AppController();
    ~AppController() override;
    static AppController* Shared() { return _shared; }

    // --- Kernel ---
    void OnPrepareApp() override;
    void OnSetupPreloads() override;
    void OnInitApp() override;
    void OnPause() override;
    void OnResume() override;
    void OnCloseApp() override;
    void OnFrame(double seconds) override;

    // --- Saving ---
    // Asks for a save and a flush of the settings file at the next frame.
    void SaveAppStateAndFlush() { flushRequested = true; }
    bool IsFlushRequested() const { return flushRequested; }
    void SaveAppStateAndFlushImmediate();
    // The shown screen's state and Config into the storage.
    void SaveAppStateToStorage();

    // --- A level was won since the last resume (read by the rating request) ---
    void SetLevelCompleted() { levelCompleted = true; }
    bool IsLevelCompleted() const { return levelCompleted; }

    // --- Sound ---
    // The volumes of Config; music volume 0 stops the music, otherwise the remembered track plays.
    void ConfigureSound();
    // The same with volumes not (yet) stored: the options screen's sliders while they move.
    void ConfigureSound(double soundVolume, double musicVolume);
    // Null forgets the track and stops; the remembered track again changes nothing.
    void StartBackgroundMusic(Kiv::Str* name);
    Kiv::Str* GetBackgroundMusic() const { return backgroundMusic; }

    // Never asks for a rating again, and opens the store's page.
    void RateApp();

    MainWindow* GetMainWindow() const { return mainWindow; }
    // The maker's registry of games, made at initialisation.
    Kiv::Apps* GetApps() const { return apps; }
    // The news for all games (NewsDownloader::MODE_ALL_GAMES) or for this game (MODE_THIS_GAME); null before
    // initialisation.
    Kiv::NewsDownloader* GetNewsDownloader(int mode) const;

private:
    static void PreloadImages();
    static void PreloadAudio();
    // Both checks, each when it is due; without a news base they fetch nothing.
    void DownloadNews();

    static AppController* _shared;

    bool flushRequested = false;
    bool levelCompleted = false;
    Kiv::Ptr<Kiv::Str> backgroundMusic;
    Kiv::Ptr<MainWindow> mainWindow;
    Kiv::Ptr<Kiv::Apps> apps;
    Kiv::Ptr<Kiv::NewsDownloader> allGamesNews;
    Kiv::Ptr<Kiv::NewsDownloader> thisGameNews;
};

}  // namespace Tintwell
