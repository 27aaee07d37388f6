// The scene change of the application's window: the old scene's layers leave and the new scene's arrive
// as each scene plans them (SceneAppearance), with optional fades of the whole scenes, delays and easing.
// Both scenes stay disabled and in resizing mode until the change ends; then the old scene leaves the
// window and the delegator given to Execute is invoked.
#pragma once

#include "KIV_Action.h"
#include "KIV_ParallelAction.h"
#include "KIV_Ptr.h"
#include "KIV_SceneTransition.h"
#include "KIV_SequentialAction.h"

namespace Kiv {

class Scene;

class AppearanceSceneTransition : public SceneTransition {
public:
    // Easing of a part of the transition.
    static constexpr int EFFECT_NONE = 0;
    static constexpr int EFFECT_ACCEL = 1;
    static constexpr int EFFECT_DECEL = 2;

    AppearanceSceneTransition();

    // --- Durations and delays in seconds, none negative; a duration of 0 leaves that part out ---
    void SetNewSceneMoveDuration(double seconds);
    void SetNewSceneFadeDuration(double seconds);
    void SetOldSceneMoveDuration(double seconds);
    void SetOldSceneFadeDuration(double seconds);
    void SetNewSceneMoveDelay(double seconds);
    void SetNewSceneFadeDelay(double seconds);
    void SetOldSceneMoveDelay(double seconds);
    void SetOldSceneFadeDelay(double seconds);
    // --- Easing, EFFECT_NONE, EFFECT_ACCEL or EFFECT_DECEL ---
    void SetNewSceneMoveEffect(int effect);
    void SetNewSceneFadeEffect(int effect);
    void SetOldSceneMoveEffect(int effect);
    void SetOldSceneFadeEffect(int effect);

    void Execute(Scene* oldScene, Scene* newScene, Delegator* then) override;
    void Finish() override;
    // The transition's action has run to its end.
    void ActionCompleted() { action = nullptr; }
    bool IsRunning() const { return action != nullptr; }
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

private:
    static void SetTime(double* field, double seconds);
    static void SetEffect(int* field, int effect);
    static Action* Ease(Action* action, int effect);
    static Action* Delayed(double delay, Action* action);
    // Adds the old scene's moves and fade to moves and the steps that take it out to end.
    void PlanOldScene(Scene* oldScene, Scene* newScene, ParallelAction* moves, SequentialAction* end);
    void PlanNewScene(Scene* newScene, Scene* oldScene, ParallelAction* moves, SequentialAction* end);

    double newSceneMoveDuration;
    double newSceneFadeDuration = 0;
    double oldSceneMoveDuration;
    double oldSceneFadeDuration = 0;
    double newSceneMoveDelay = 0;
    double newSceneFadeDelay = 0;
    double oldSceneMoveDelay = 0;
    double oldSceneFadeDelay = 0;
    int newSceneMoveEffect = EFFECT_NONE;
    int newSceneFadeEffect = EFFECT_NONE;
    int oldSceneMoveEffect = EFFECT_NONE;
    int oldSceneFadeEffect = EFFECT_NONE;
    Ptr<Action> action;
};

}  // namespace Kiv
