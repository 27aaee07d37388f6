/*
 * Forwards each preview touch event from the window to whichever scene it shows at that moment.
 */
#include "KIV_ScenePreviewRelay.h"

#include "KIV_SceneWindow.h"

namespace Kiv {

ScenePreviewRelay::ScenePreviewRelay(SceneWindow* owner) : Layer(owner), sceneWindow(owner) {}

// The relay lies at the window's origin, as the scene does, so events reach the scene unshifted.
void ScenePreviewRelay::SetBounds(double, double, double, double) {
    Layer::SetBounds(0, 0, 0, 0);
}

bool ScenePreviewRelay::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    Scene* scene = sceneWindow->GetScene();
    // The scene is looked up again for each event, so a change of scenes during a touch sends the
    // rest of that touch to the new scene. With no scene set yet the result is false.
    return scene && scene->OnScenePreviewSingleTouchBegin(event);
}

bool ScenePreviewRelay::OnPreviewSingleTouchMove(SingleTouchEvent* event) {
    Scene* scene = sceneWindow->GetScene();
    return scene && scene->OnScenePreviewSingleTouchMove(event);
}

bool ScenePreviewRelay::OnPreviewSingleTouchEnd(SingleTouchEvent* event) {
    Scene* scene = sceneWindow->GetScene();
    return scene && scene->OnScenePreviewSingleTouchEnd(event);
}

bool ScenePreviewRelay::OnPreviewSingleTouchCancel(SingleTouchEvent* event) {
    Scene* scene = sceneWindow->GetScene();
    return scene && scene->OnScenePreviewSingleTouchCancel(event);
}

}  // namespace Kiv
