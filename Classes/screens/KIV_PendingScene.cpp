/*
 * Carries a title from the factory through the constructor into the navigation bar.
 */
#include "KIV_PendingScene.h"

#include "KIV_Assert.h"
#include "KIV_ObjectCast.h"
#include "KIV_Visual.h"

namespace Tintwell {

using namespace Kiv;

Object* PendingScene::Factory::Create(Object* parent) {
    // A parent that is not a Visual gives null here and stops at the assert.
    Visual* visual = ObjectCast<Visual>(parent);
    KIV_ASSERT(visual != nullptr);
    return new PendingScene(visual, title);
}

PendingScene::PendingScene(Visual* parent, Str* sceneTitle)
    : AppNavigationScene(parent), title(sceneTitle ? sceneTitle : Str::Empty) {}

void PendingScene::OnSceneInit() {
    CreateNavigationBar(title);
}

}  // namespace Tintwell
