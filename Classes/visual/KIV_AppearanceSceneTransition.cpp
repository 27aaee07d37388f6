/*
 * Builds one action for a whole scene change and runs it on the new scene's window. Execute has
 * the old and the new scene each planned into two shared groups: moves, which run side by side,
 * and end, whose steps run one after another once the moves are over. Planning also disables the
 * scenes and switches on their resizing mode at once, while the matching steps in end undo this.
 * The setters store values that planning reads, so a change affects the next Execute and not a
 * running transition. The action member is set while a transition runs, and IsRunning depends on
 * it.
 */
#include "KIV_AppearanceSceneTransition.h"

#include "KIV_Activity.h"
#include "KIV_Assert.h"
#include "KIV_Const.h"
#include "KIV_DelayAction.h"
#include "KIV_DelegatorAction.h"
#include "KIV_EnableAction.h"
#include "KIV_ExpoAccelAction.h"
#include "KIV_ExpoDecelAction.h"
#include "KIV_RemoveParentAction.h"
#include "KIV_ResizingModeAction.h"
#include "KIV_Scene.h"
#include "KIV_SceneAppearance.h"
#include "KIV_TransparencyAction.h"
#include "KIV_WeakDelegator.h"
#include "KIV_Window.h"

namespace Kiv {

AppearanceSceneTransition::AppearanceSceneTransition()
    : newSceneMoveDuration(Const::SCENE_ANIMATION_TIME), oldSceneMoveDuration(Const::SCENE_ANIMATION_TIME) {}

bool AppearanceSceneTransition::InvokeMethod(int methodId, Array<Object*>* params) {
    // The transition's own action reports its end here through a weak delegator; other ids belong
    // to the base class.
    if (methodId != METHOD_ACTION_COMPLETED) return SceneTransition::InvokeMethod(methodId, params);
    ActionCompleted();
    return true;
}

// --- Settings ---

void AppearanceSceneTransition::SetTime(double* field, double seconds) {
    KIV_ASSERT(seconds >= 0);
    *field = seconds;
}

void AppearanceSceneTransition::SetEffect(int* field, int effect) {
    // This check keeps the effect fields within the three constants, so the default case in Ease
    // stands for EFFECT_NONE.
    KIV_ASSERT(effect >= EFFECT_NONE && effect <= EFFECT_DECEL);
    *field = effect;
}

void AppearanceSceneTransition::SetNewSceneMoveDuration(double seconds) {
    SetTime(&newSceneMoveDuration, seconds);
}

void AppearanceSceneTransition::SetNewSceneFadeDuration(double seconds) {
    SetTime(&newSceneFadeDuration, seconds);
}

void AppearanceSceneTransition::SetOldSceneMoveDuration(double seconds) {
    SetTime(&oldSceneMoveDuration, seconds);
}

void AppearanceSceneTransition::SetOldSceneFadeDuration(double seconds) {
    SetTime(&oldSceneFadeDuration, seconds);
}

void AppearanceSceneTransition::SetNewSceneMoveDelay(double seconds) {
    SetTime(&newSceneMoveDelay, seconds);
}

void AppearanceSceneTransition::SetNewSceneFadeDelay(double seconds) {
    SetTime(&newSceneFadeDelay, seconds);
}

void AppearanceSceneTransition::SetOldSceneMoveDelay(double seconds) {
    SetTime(&oldSceneMoveDelay, seconds);
}

void AppearanceSceneTransition::SetOldSceneFadeDelay(double seconds) {
    SetTime(&oldSceneFadeDelay, seconds);
}

void AppearanceSceneTransition::SetNewSceneMoveEffect(int effect) {
    SetEffect(&newSceneMoveEffect, effect);
}

void AppearanceSceneTransition::SetNewSceneFadeEffect(int effect) {
    SetEffect(&newSceneFadeEffect, effect);
}

void AppearanceSceneTransition::SetOldSceneMoveEffect(int effect) {
    SetEffect(&oldSceneMoveEffect, effect);
}

void AppearanceSceneTransition::SetOldSceneFadeEffect(int effect) {
    SetEffect(&oldSceneFadeEffect, effect);
}

// --- Running ---

Action* AppearanceSceneTransition::Ease(Action* action, int effect) {
    switch (effect) {
        case EFFECT_ACCEL:
            return new ExpoAccelAction(action);
        case EFFECT_DECEL:
            return new ExpoDecelAction(action);
        default:
            return action;
    }
}

Action* AppearanceSceneTransition::Delayed(double delay, Action* action) {
    // The delay goes around the eased action, so easing does not distort it: a delay of 0.2 before
    // a fade of 0.5 seconds makes 0.7 in all.
    return SequentialAction::Combine(new DelayAction(delay), action);
}

void AppearanceSceneTransition::PlanOldScene(Scene* oldScene, Scene* newScene, ParallelAction* moves,
                                             SequentialAction* end) {
    if (oldSceneMoveDuration > 0) {
        Ptr<SceneAppearance> appearance =
            new SceneAppearance(oldScene, newScene, false, oldSceneMoveDuration);
        moves->AddAction(
            Delayed(oldSceneMoveDelay, Ease(oldScene->PrepareContent(appearance), oldSceneMoveEffect)));
    }
    if (oldSceneFadeDuration > 0) {
        // Starts from the transparency the scene has at planning time, so a scene that is already
        // half faded does not jump.
        Action* fade = new TransparencyAction(oldScene, oldScene->GetTransparency(), 0, oldSceneFadeDuration);
        moves->AddAction(Delayed(oldSceneFadeDelay, Ease(fade, oldSceneFadeEffect)));
    }
    // The enabled flag is read here, while it still has its own value, and stored in the action
    // for later. Moving this below SetEnabledFlag(false) would save false and leave the scene
    // disabled after the change.
    end->AddAction(new EnableAction(oldScene, oldScene->GetEnabledFlag()));
    end->AddAction(new ResizingModeAction(oldScene, false));
    end->AddAction(new RemoveParentAction(oldScene));
    oldScene->SetEnabledFlag(false);
    oldScene->SetResizingMode(true);
}

void AppearanceSceneTransition::PlanNewScene(Scene* newScene, Scene* oldScene, ParallelAction* moves,
                                             SequentialAction* end) {
    // Without a move the new scene stays disabled until the end steps; with one, its appearance
    // decides.
    bool enabledMeanwhile = false;
    if (newSceneMoveDuration > 0) {
        Ptr<SceneAppearance> appearance = new SceneAppearance(newScene, oldScene, true, newSceneMoveDuration);
        moves->AddAction(
            Delayed(newSceneMoveDelay, Ease(newScene->PrepareContent(appearance), newSceneMoveEffect)));
        enabledMeanwhile = appearance->IsSceneEnabled();
    }
    if (newSceneFadeDuration > 0) {
        // Transparent from the start, not only once its delay has passed.
        newScene->SetTransparency(0);
        // Ends at 255 whatever transparency the scene had before, since the value was just
        // overwritten with 0.
        Action* fade = new TransparencyAction(newScene, 0, 255, newSceneFadeDuration);
        moves->AddAction(Delayed(newSceneFadeDelay, Ease(fade, newSceneFadeEffect)));
    }
    // Saves the scene's own flag before it is overwritten below, as for the old scene.
    end->AddAction(new EnableAction(newScene, newScene->GetEnabledFlag()));
    end->AddAction(new ResizingModeAction(newScene, false));
    newScene->SetEnabledFlag(enabledMeanwhile);
    newScene->SetResizingMode(true);
}

void AppearanceSceneTransition::Execute(Scene* oldScene, Scene* newScene, Delegator* then) {
    KIV_ASSERT(newScene != nullptr);
    KIV_ASSERT(then != nullptr);
    Ptr<ParallelAction> moves = new ParallelAction();
    Ptr<SequentialAction> end = new SequentialAction();
    // The old scene may be null; then there is just an arrival, and the new scene is planned with
    // a null partner.
    if (oldScene) PlanOldScene(oldScene, newScene, moves, end);
    PlanNewScene(newScene, oldScene, moves, end);
    // Weak, because this object holds the action and a strong reference back would form a cycle.
    // It comes before the caller's delegator, so that IsRunning is already false there, and a
    // transition started from that delegator does not have its new action cleared afterwards.
    end->AddAction(new DelegatorAction(CreateWeakDelegator(METHOD_ACTION_COMPLETED)));
    end->AddAction(new DelegatorAction(then));
    action = SequentialAction::Combine(moves.Get(), end.Get());
    // The new scene must already be in a window, as Begin asserts that the owner is not null. The
    // old scene would not do as owner, since the end steps remove it from its parent.
    action->Start(newScene->GetWindow(), ACTIVITY_FINISH_WHEN_INACTIVE);
}

void AppearanceSceneTransition::Finish() {
    if (!action) return;
    // The member is cleared first, so a nested call to Finish returns at once; the local reference
    // keeps the action alive until its last steps are done.
    Ptr<Action> running = action;
    action = nullptr;
    running->Finish();
}

}  // namespace Kiv
