/*
 * Keeps the scene's state action, turn fade and looping animations from running over one another.
 * State changes, removal and size changes of an added scene go through FinishAnimations, which
 * finishes the action and the fade, pauses the loops and marks them for a new start.
 * ProcessSceneFrame does the rest: once nothing animates it invokes the pending state delegator,
 * then resumes the loops. SceneAdded has to come before SceneAppeared, with no state change
 * between the two.
 */
#include "KIV_Scene.h"

#include "KIV_Activity.h"
#include "KIV_DelegatorAction.h"
#include "KIV_ExpoDecelAction.h"
#include "KIV_JitteredMoveToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_ResizingModeAction.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SceneWindow.h"
#include "KIV_SequentialAction.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

Scene::Scene(Visual* parent) : Layer(parent), stateActions(new Array<Action*>()) {}

bool Scene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_RESIZE_PROC:
            ResizeProc();
            return true;
        case METHOD_RESIZE_COMPLETED:
            ResizeCompletedNotification();
            return true;
        default:
            return Layer::InvokeMethod(methodId, params);
    }
}

// --- Lifecycle ---

void Scene::SceneAdded() {
    OnSceneInit();
    if (OnPreviewSceneUpdateLayout()) OnSceneUpdateLayout();
    OnSceneInitAfterLayout();
    KIV_ASSERT(!IsSceneAnimating());
    // Set after the init callbacks, so a size change they cause does not reach FinishAnimations.
    // The size stored below is what OnSize compares the next one with.
    added = true;
    appearing = true;
    lastWidth = GetWidth();
    lastHeight = GetHeight();
}

void Scene::SceneAppeared() {
    KIV_ASSERT(appearing);
    appearing = false;
    OnSceneAppeared();
}

void Scene::SceneRemoved() {
    // Has to run before disappearing is set: from then on FinishAnimations does nothing, and state
    // and size changes are dropped with it.
    FinishAnimations();
    KIV_ASSERT(!disappearing);
    disappearing = true;
    OnSceneDisappearing();
}

bool Scene::IsSceneAnimating() {
    // A fade counts for as long as resizeAction is set, so its last step must clear it; a state
    // action counts only while it runs and may stay referenced after its end.
    if (appearing || disappearing || resizeAction) return true;
    return stateAction && stateAction->IsRunning();
}

// --- Animations ---

// A state change made by the finishing action is finished too.
void Scene::FinishStateAction() {
    while (stateAction && stateAction->IsRunning()) {
        Ptr<Action> current = stateAction;
        current->Finish();
    }
    stateAction = nullptr;
}

bool Scene::AnyStateAnimationRunsUnpaused() const {
    for (Action* action : *stateActions) {
        if (action->IsRunning() && !action->IsPaused()) return true;
    }
    return false;
}

bool Scene::FinishAnimations() {
    KIV_ASSERT(!appearing);
    if (disappearing) return false;
    if (Ptr<Action> fade = resizeAction) {
        fade->Finish();
        resizeAction = nullptr;
    }
    FinishStateAction();
    // The loops are paused, not stopped, and keep their place in the list for ProcessSceneFrame to
    // resume.
    Ptr<Array<Action*>> animations = stateActions->Copy();
    for (Action* action : *animations) {
        if (action->IsRunning()) action->Pause();
    }
    OnSceneFinishAnimations();
    KIV_ASSERT(!stateAction);
    KIV_ASSERT(!AnyStateAnimationRunsUnpaused());
    startAnimationsPending = true;
    return true;
}

void Scene::SetSceneState(int state, Action* action, Delegator* then) {
    KIV_ASSERT(!appearing);
    if (GetChildSuspendMode()) ResumeChilds();
    // While the scene disappears the request ends here: the state stays as it was and then is not
    // kept.
    if (!FinishAnimations()) return;
    Ptr<Array<Action*>> animations = stateActions;
    // The list is swapped before the stops, so a loop added in response to one lands in the new
    // list and the iteration is undisturbed.
    stateActions = new Array<Action*>();
    for (Action* animation : *animations)
        animation->Stop();
    KIV_ASSERT(!action || !action->IsRunning());
    sceneState = state;
    stateDelegator = then;
    // Without an action the fade's middle step redoes the layout; sceneState is already set by
    // then for OnSceneUpdateLayout to read.
    if (!action) {
        StartResizingAnimation();
        return;
    }
    // The layers below skip costly work until the action has ended.
    SetResizingMode(true);
    stateAction = SequentialAction::Combine(action, new ResizingModeAction(this, false));
    stateAction->Start(this, ACTIVITY_FINISH_WHEN_INACTIVE);
}

void Scene::AddSceneStateAction(Action* action) {
    if (stateActions->Contains(action)) return;
    stateActions->Add(action);
    if (!action->IsRunning()) action->Start(this, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // The loop will be resumed: startAnimationsPending starts true and FinishAnimations sets it
    // before a state action or fade begins, so it is still set while either runs.
    if (IsSceneAnimating()) action->Pause();
}

void Scene::RemoveSceneStateAction(Action* action) {
    if (action->IsRunning()) action->Stop();
    stateActions->Remove(action);
}

void Scene::FinishSceneStateActions() {
    Ptr<Array<Action*>> animations = stateActions;
    stateActions = new Array<Action*>();
    for (Action* animation : *animations)
        animation->Finish();
}

void Scene::FinishSceneTransitionAction() {
    if (SceneWindow* sceneWindow = GetSceneWindow()) sceneWindow->FinishSceneTransition();
}

Action* Scene::PrepareContent(SceneAppearance* appearance) {
    bool appearingNow = appearance->IsAppearing();
    if (OnPreviewScenePrepareContent(appearance, appearingNow))
        OnScenePrepareContent(appearance, appearingNow);
    return appearance->CreateAction();
}

void Scene::ProcessSceneFrame(double seconds) {
    if (!added) return;
    if (stateDelegator && !IsSceneAnimating()) {
        Ptr<Delegator> then = stateDelegator;
        // Cleared before the call, so the delegator may set a further state with a delegator of
        // its own. If that starts an action, the check below sees it and the loops stay paused.
        stateDelegator = nullptr;
        then->Invoke(nullptr);
    }
    if (startAnimationsPending && !IsSceneAnimating()) {
        startAnimationsPending = false;
        Ptr<Array<Action*>> animations = stateActions->Copy();
        for (Action* action : *animations) {
            if (action->IsRunning() && action->IsPaused()) action->Resume();
        }
        OnSceneStartAnimations();
    }
    OnSceneFrame(seconds);
}

// --- Size ---

bool Scene::IsTurn(double oldWidth, double oldHeight, double newWidth, double newHeight) {
    // Gives 1 for portrait, -1 for landscape and 0 for a square: 300x400 to 400x300 is a turn,
    // 300x400 to 300x350 is not, and leaving or reaching a square counts as one.
    auto shape = [](double w, double h) { return (h > w) - (w > h); };
    return shape(oldWidth, oldHeight) != shape(newWidth, newHeight);
}

void Scene::OnSize() {
    appearJitterSize = JITTER_INDENTS * GetDefIndent();
    if (!added || !FinishAnimations()) return;
    if (IsTurn(lastWidth, lastHeight, GetWidth(), GetHeight())) {
        StartResizingAnimation();
    } else {
        ResizeProc();
    }
    lastWidth = GetWidth();
    lastHeight = GetHeight();
}

void Scene::ResizeProc() {
    if (OnPreviewSceneUpdateLayout()) OnSceneUpdateLayout();
}

// Out quickly, the layout redone while nothing shows, back in slowly.
void Scene::StartResizingAnimation() {
    resizeAction =
        SequentialAction::Combine(new TransparencyAction(this, 255, 0, FADE_OUT_SECONDS),
                                  new DelegatorAction(CreateWeakDelegator(METHOD_RESIZE_PROC)),
                                  new TransparencyAction(this, 0, 255, FADE_IN_SECONDS),
                                  new DelegatorAction(CreateWeakDelegator(METHOD_RESIZE_COMPLETED)));
    resizeAction->Start(this, ACTIVITY_FINISH_WHEN_INACTIVE);
}

// --- Window ---

SceneWindow* Scene::GetSceneWindow() {
    return dynamic_cast<SceneWindow*>(GetReferredWindow());
}

SceneWindow* Scene::RequireSceneWindow() {
    SceneWindow* sceneWindow = GetSceneWindow();
    KIV_ASSERT(sceneWindow != nullptr);
    return sceneWindow;
}

void Scene::AddTopMostLayer(Layer* layer, bool keep) {
    RequireSceneWindow()->AddTopMostLayer(layer, keep);
}

void Scene::RemoveTopMostLayer(Layer* layer) {
    RequireSceneWindow()->RemoveTopMostLayer(layer);
}

// --- Appearance helpers ---

Action* Scene::AppearLeft(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    // Made before the layer moves, since its present place is where the action has to end. A right
    // edge at 0 then puts the layer just outside the left edge.
    Action* action = new ExpoDecelAction(new MoveToAction(layer, seconds));
    layer->SetRightLocation(0);
    layer->SetVisibleFlag(true);
    // Transparency works as opacity, with 0 unseen, and DisappearTransparent leaves a layer at 0;
    // without this it would slide in invisibly.
    if (layer->GetTransparency() == 0) layer->SetTransparency(255);
    return action;
}

Action* Scene::AppearJitteredLeft(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    Action* action =
        new ExpoDecelAction(new JitteredMoveToAction(layer, appearJitterSize, JITTER_COUNT, seconds));
    layer->SetRightLocation(0);
    layer->SetVisibleFlag(true);
    if (layer->GetTransparency() == 0) layer->SetTransparency(255);
    return action;
}

Action* Scene::AppearTransparent(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    layer->SetTransparency(0);
    layer->SetVisibleFlag(true);
    return new TransparencyAction(layer, 0, 255, seconds);
}

Action* Scene::DisappearRight(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    return Action::HideRight(layer, seconds);
}

Action* Scene::DisappearLeft(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    return Action::HideLeft(layer, seconds);
}

Action* Scene::DisappearTop(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    return Action::HideTop(layer, seconds);
}

Action* Scene::DisappearBottom(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    return Action::HideBottom(layer, seconds);
}

Action* Scene::DisappearTransparent(Layer* layer, double seconds) {
    KIV_ASSERT(GetChildSuspendMode());
    // Starts from the present transparency, so a half-faded layer does not jump.
    return SequentialAction::Combine(new TransparencyAction(layer, layer->GetTransparency(), 0, seconds),
                                     new VisibleAction(layer, false));
}

}  // namespace Kiv
