/*
 * Swaps scenes in a window and keeps the layers around them stacked by z order. SetScene ends a
 * running transition, puts the new scene above the old one and either hands both to the new
 * transition or removes the old scene itself; both paths lead to TransitionCompleted, which tells
 * the shown scene that it has appeared. Filling and top-most layers are sized when added and again
 * in OnSize, while OnFrame passes the frame time to the current scene.
 */
#include "KIV_SceneWindow.h"

#include "KIV_Device.h"
#include "KIV_ScenePreviewRelay.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

SceneWindow::SceneWindow() : SceneWindow(Device::GetDefaultScreen()) {}

SceneWindow::SceneWindow(Screen* screen) : Window(screen) {
    InitializeSceneWindow();
}

// The relay registers first, so that the scene previews every event before any other first handler.
void SceneWindow::InitializeSceneWindow() {
    topMostLayers = new Array<Layer*>();
    keepFlags = new Array<int>();
    previewRelay = new ScenePreviewRelay(this);
    AddLayer(previewRelay, BACKGROUND_PICTURE_Z);
    RegisterFirstTouchEventHandler(previewRelay);
}

bool SceneWindow::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_TRANSITION_COMPLETED) return Window::InvokeMethod(methodId, params);
    TransitionCompleted();
    return true;
}

// --- Scenes ---

void SceneWindow::SetScene(Scene* newScene, SceneTransition* newTransition) {
    KIV_ASSERT(newScene != nullptr);
    if (newScene == scene) return;
    if (scene) scene->willDisappear = true;
    DropUnkeptTopMostLayers();
    // Must run before the scene field changes: ending the transition leads to TransitionCompleted,
    // which reports to that field, so the outgoing scene gets its own SceneAppeared rather than
    // the new one.
    FinishSceneTransition();
    transition = newTransition;
    Ptr<Scene> oldScene = scene;
    if (oldScene) {
        oldScene->ChangeZOrder(LEAVING_SCENE_Z);
        oldScene->SceneRemoved();
    }
    scene = newScene;
    AddLayer(newScene, SCENE_Z);
    newScene->SceneAdded();
    // The first frame of the new scene must not carry the time spent building it.
    Device::ResetFrameTimer();
    if (transition) {
        // A transition may finish inside Execute and clear the member, so a local pointer holds it
        // through the call. The transition, not this window, then removes the old scene.
        Ptr<SceneTransition>(transition)
            ->Execute(oldScene, newScene, CreateWeakDelegator(METHOD_TRANSITION_COMPLETED));
        return;
    }
    if (oldScene) RemoveLayer(oldScene);
    TransitionCompleted();
}

bool SceneWindow::FinishSceneTransition() {
    if (!transition) return false;
    Ptr<SceneTransition> running = transition;
    running->Finish();
    // Finish must have reached TransitionCompleted, which clears the field; a different transition
    // may stand there if SceneAppeared set another scene.
    KIV_ASSERT(transition != running);
    return true;
}

void SceneWindow::TransitionCompleted() {
    // Cleared first, so a SetScene made from within SceneAppeared finds no transition to finish.
    transition = nullptr;
    if (scene) scene->SceneAppeared();
}

// --- Background and foreground ---

void SceneWindow::SetBackground(Image* image) {
    if (image == background) return;
    background = image;
    if (!image) {
        if (backgroundSprite) RemoveLayer(backgroundSprite);
        backgroundSprite = nullptr;
        return;
    }
    if (!backgroundSprite) {
        backgroundSprite = new Sprite(this);
        AddLayer(backgroundSprite, BACKGROUND_PICTURE_Z);
    }
    UpdateBackground();
}

void SceneWindow::SetBackgroundAlign(int horizontal, int vertical) {
    if (horizontal == backgroundHorizontalAlign && vertical == backgroundVerticalAlign) return;
    backgroundHorizontalAlign = horizontal;
    backgroundVerticalAlign = vertical;
    UpdateBackground();
}

void SceneWindow::UpdateBackground() {
    // The sprite exists only while a picture is set, so background is not null past this point.
    if (!backgroundSprite) return;
    if (backgroundHorizontalAlign == Layer::ALIGN_STRETCH ||
        backgroundVerticalAlign == Layer::ALIGN_STRETCH) {
        backgroundSprite->SetImage(background);
        return;
    }
    // Cropping needs a real size; until there is one, the picture waits for OnSize.
    if (GetWidth() <= 0 || GetHeight() <= 0) return;
    backgroundSprite->SetImage(Ptr<Image>(background->CreateSubImageToFit(
        GetWidth(), GetHeight(), backgroundHorizontalAlign, backgroundVerticalAlign)));
}

// Out of its parent, or out of this window when it is one of its top-level layers.
void SceneWindow::Detach(Layer* layer) {
    if (layer->IsTopLevel()) {
        RemoveLayer(layer);
    } else {
        layer->RemoveFromParent();
    }
}

void SceneWindow::ReplaceFillingLayer(Ptr<Layer>* slot, Layer* layer, int z) {
    if (layer == *slot) return;
    if (*slot) Detach(*slot);
    *slot = layer;
    if (!layer) return;
    // A layer that already sits elsewhere is taken out first, before this window adds it at its
    // new z.
    Detach(layer);
    AddLayer(layer, z);
    FillWindow(layer);
}

void SceneWindow::SetBackgroundLayer(Layer* layer) {
    ReplaceFillingLayer(&backgroundLayer, layer, BACKGROUND_LAYER_Z);
}

void SceneWindow::SetForegroundLayer(Layer* layer) {
    ReplaceFillingLayer(&foregroundLayer, layer, FOREGROUND_LAYER_Z);
}

void SceneWindow::FillWindow(Layer* layer) {
    layer->SetBounds(0, 0, GetWidth(), GetHeight());
}

// --- Top-most layers ---

void SceneWindow::AddTopMostLayer(Layer* layer, bool keep) {
    KIV_ASSERT(layer != nullptr);
    if (topMostLayers->Contains(layer)) return;
    Detach(layer);
    AddLayer(layer, TOP_MOST_Z);
    FillWindow(layer);
    topMostLayers->Add(layer);
    keepFlags->Add(keep ? 1 : 0);
}

void SceneWindow::RemoveTopMostLayer(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    const int index = topMostLayers->IndexOf(layer);
    if (index < 0) return;
    RemoveLayer(layer);
    topMostLayers->RemoveAt(index);
    keepFlags->RemoveAt(index);
}

void SceneWindow::DropUnkeptTopMostLayers() {
    // Backwards, because RemoveAt shifts later entries: with flags 1, 0, 0 it removes index 2,
    // then 1, and skips none. Both arrays change together, as index i ties a layer to its flag.
    for (int i = topMostLayers->GetCount() - 1; i >= 0; --i) {
        if (keepFlags->GetAt(i)) continue;
        topMostLayers->RemoveAt(i);
        keepFlags->RemoveAt(i);
    }
}

// --- Window ---

void SceneWindow::OnSize() {
    UpdateBackground();
    if (backgroundLayer) FillWindow(backgroundLayer);
    if (foregroundLayer) FillWindow(foregroundLayer);
    Ptr<Array<Layer*>> topMost = topMostLayers->Copy();
    for (Layer* layer : *topMost)
        FillWindow(layer);
    // Loops because SceneAppeared may start another scene with its own transition, which must end
    // too.
    while (FinishSceneTransition()) {
    }
}

void SceneWindow::OnFrame(double seconds) {
    if (Ptr<Scene> shown = scene) shown->ProcessSceneFrame(seconds);
}

}  // namespace Kiv
