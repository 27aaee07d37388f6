// A full-window layer shown by a scene window, with a lifecycle of its own (initialised, appearing,
// appeared, disappearing), callbacks for layout, appearance planning and frames, looping state animations
// that pause while the scene animates, and a fade that hides the re-layout after the device is turned.
#pragma once

#include "KIV_Action.h"
#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_SingleTouchEvent.h"

namespace Kiv {

class SceneAppearance;
class SceneWindow;

class Scene : public Layer {
public:
    static constexpr double FADE_OUT_SECONDS = 0.1;
    static constexpr double FADE_IN_SECONDS = 0.4;
    // The jittered appearance overshoots by this many default indents.
    static constexpr double JITTER_INDENTS = 1.5;
    static constexpr int JITTER_COUNT = 2;

    explicit Scene(Visual* parent);

    // --- Callbacks (nothing in Scene unless said) ---
    virtual void OnSceneInit() {}
    virtual void OnSceneInitAfterLayout() {}
    virtual void OnSceneAppeared() {}
    virtual void OnSceneDisappearing() {}
    virtual void OnSceneStartAnimations() {}
    virtual void OnSceneFinishAnimations() {}
    // False skips OnSceneUpdateLayout.
    virtual bool OnPreviewSceneUpdateLayout() { return true; }
    virtual void OnSceneUpdateLayout() {}
    // False skips OnScenePrepareContent; the transitions plan each scene's appearance through these.
    virtual bool OnPreviewScenePrepareContent(SceneAppearance*, bool) { return true; }
    virtual void OnScenePrepareContent(SceneAppearance*, bool) {}
    virtual void OnSceneFrame(double) {}
    // The scene's look at every touch event before anything else in the window; true takes it.
    virtual bool OnScenePreviewSingleTouchBegin(SingleTouchEvent*) { return false; }
    virtual bool OnScenePreviewSingleTouchMove(SingleTouchEvent*) { return false; }
    virtual bool OnScenePreviewSingleTouchEnd(SingleTouchEvent*) { return false; }
    virtual bool OnScenePreviewSingleTouchCancel(SingleTouchEvent*) { return false; }

    // --- Appearance helpers: unstarted actions for a transition, while the children are suspended ---
    // From beyond the left edge back to where the layer is now, slowing down.
    virtual Action* AppearLeft(Layer* layer, double seconds);
    // The same, overshooting twice by the appear jitter size.
    virtual Action* AppearJitteredLeft(Layer* layer, double seconds);
    virtual Action* AppearTransparent(Layer* layer, double seconds);
    virtual Action* DisappearRight(Layer* layer, double seconds);
    virtual Action* DisappearLeft(Layer* layer, double seconds);
    virtual Action* DisappearTop(Layer* layer, double seconds);
    virtual Action* DisappearBottom(Layer* layer, double seconds);
    virtual Action* DisappearTransparent(Layer* layer, double seconds);

    // --- Lifecycle (called by the scene window and the transitions) ---
    void SceneAdded();
    void SceneAppeared();
    void SceneRemoved();
    bool IsSceneAdded() const { return added; }
    bool IsSceneAppearing() const { return appearing; }
    bool IsSceneDisappearing() const { return disappearing; }
    bool WillSceneDisappear() const { return willDisappear; }
    // The state action runs, the scene is appearing or disappearing, or the turn fade runs.
    bool IsSceneAnimating();

    // --- State ---
    // Finishes what animates, stops the state animations, and runs action (or, without one, the fade);
    // then is invoked once the scene no longer animates. A running action is a programming error.
    void SetSceneState(int state, Action* action, Delegator* then);
    int GetSceneState() const { return sceneState; }
    // Looping animations: started with the scene as owner, paused while the scene animates.
    void AddSceneStateAction(Action* action);
    void RemoveSceneStateAction(Action* action);
    int GetSceneStateActionCount() const { return stateActions->GetCount(); }
    Action* GetSceneStateAction(int index) const { return stateActions->GetAt(index); }
    // Finishes every running state animation and empties the list.
    void FinishSceneStateActions();
    // Finishes the turn fade and the state action and pauses the state animations; false (doing nothing)
    // while the scene disappears. A programming error while it appears.
    bool FinishAnimations();
    // Finishes the scene window's running transition.
    void FinishSceneTransitionAction();
    // Lets the scene fill in the plan of its appearance or disappearance and answers the plan's unstarted
    // action.
    Action* PrepareContent(SceneAppearance* appearance);
    void ProcessSceneFrame(double seconds);
    double GetAppearJitterSize() const { return appearJitterSize; }

    // --- Window ---
    // The scene's window when it is a scene window, otherwise null.
    SceneWindow* GetSceneWindow();
    void AddTopMostLayer(Layer* layer, bool keep);
    void RemoveTopMostLayer(Layer* layer);

    // --- Size ---
    // A turn between portrait and landscape fades the re-layout; any other change lays out at once.
    void OnSize() override;
    void ResizeProc();
    void ResizeCompletedNotification() { resizeAction = nullptr; }
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

private:
    friend class SceneWindow;

    // The shape changed between portrait and landscape, as a turned device changes it.
    static bool IsTurn(double oldWidth, double oldHeight, double newWidth, double newHeight);
    void StartResizingAnimation();
    void FinishStateAction();
    bool AnyStateAnimationRunsUnpaused() const;
    SceneWindow* RequireSceneWindow();

    bool added = false;
    int sceneState = -1;
    bool startAnimationsPending = true;
    Ptr<Action> stateAction;
    Ptr<Action> resizeAction;
    Ptr<Array<Action*>> stateActions;
    Ptr<Delegator> stateDelegator;
    double appearJitterSize = 0;
    double lastWidth = -1;
    double lastHeight = -1;
    bool appearing = false;
    bool disappearing = false;
    bool willDisappear = false;
};

}  // namespace Kiv
