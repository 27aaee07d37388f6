#include "KIV_PreloadScene.h"

#include "KIV_AppController.h"
#include "KIV_Const.h"
#include "KIV_Device.h"

namespace Tintwell {

using namespace Kiv;

PreloadScene::PreloadScene(Visual* parent) : StandardPreloadScene(parent) {
    Ptr<Array<Str*>> flags = new Array<Str*>();
    Const::GetDebugFlags(flags);
    InitPreloadScene(flags, Ptr<Str>(Str::Create(TITLE)));
}

void PreloadScene::GoHomeScene() {
    static_cast<AppController*>(Device::GetAppController())->ShowHomeScene();
}

}  // namespace Tintwell
