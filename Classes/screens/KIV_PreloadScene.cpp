#include "KIV_PreloadScene.h"

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_HomeScene.h"
#include "KIV_MainWindow.h"

namespace Tintwell {

using namespace Kiv;

PreloadScene::PreloadScene(Visual* parent) : StandardPreloadScene(parent) {
    Ptr<Array<Str*>> flags = new Array<Str*>();
    AppConst::GetDebugFlags(flags);
    InitPreloadScene(flags, Ptr<Str>(Str::Create(TITLE)));
}

void PreloadScene::GoHomeScene() {
    AppController::Shared()->StartBackgroundMusic(AppConst::SOUND_BK_MENU);
    AppController::Shared()->ConfigureSound();
    MainWindow::Shared()->ShowScene(Ptr<HomeScene>(new HomeScene(MainWindow::Shared())));
}

}  // namespace Tintwell
