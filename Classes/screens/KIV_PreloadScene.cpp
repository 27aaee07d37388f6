/*
 * Hands the debug flags and the title to the framework's loading screen, and afterwards gives the
 * main window a new home scene.
 */
#include "KIV_PreloadScene.h"

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_GameTexts.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"

namespace Tintwell {

using namespace Kiv;

PreloadScene::PreloadScene(Visual* parent) : StandardPreloadScene(parent) {
    Ptr<Array<Str*>> flags = new Array<Str*>();
    // Fills the array it is given, so it has to run before InitPreloadScene receives the flags.
    AppConst::GetDebugFlags(flags);
    InitPreloadScene(flags, _STR_LOADING->Load());
}

void PreloadScene::GoHomeScene() {
    AppController* controller = AppController::Shared();
    controller->StartBackgroundMusic(AppConst::SOUND_BK_MENU);
    controller->ConfigureSound();
    MainWindow* window = MainWindow::Shared();
    window->ShowScene(Ptr<AppNavigationScene>(new HomeScene(window)));
}

}  // namespace Tintwell
