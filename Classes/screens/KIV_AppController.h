// The game's controller as the kernel drives it: the default fonts, the image and sound preloads of the
// loading screen, the main window that shows it, the frame-rate classes, and the hand-over to the home
// screen when preloading is done. The tintwell program creates it through _CreateAppController.
#pragma once

#include "KIV_Controller.h"
#include "KIV_Ptr.h"
#include "KIV_SceneWindow.h"

namespace Tintwell {

class AppController : public Kiv::Controller {
public:
    static constexpr const char* FONT_NAME = "Ubuntu-Medium";
    static constexpr double FONT_SCALE = 1.2;
    static constexpr const char* IMAGE_BK = "bk";
    // The effects every screen plays, preloaded before the first one shows.
    static constexpr const char* EFFECTS[] = {"badmove", "button", "color",    "flow",    "levelcomplete",
                                              "msgbox",  "star",   "starfall", "success", "tip",
                                              "tube",    "water1", "water2",   "water3"};

    void OnPrepareApp() override;
    void OnSetupPreloads() override;
    void OnInitApp() override;

    // The loading screen is done: the home screen over the game's background picture.
    void ShowHomeScene();
    Kiv::SceneWindow* GetMainWindow() const { return mainWindow; }

private:
    static void PreloadImages();
    static void PreloadAudio();

    Kiv::Ptr<Kiv::SceneWindow> mainWindow;
};

}  // namespace Tintwell
