// A timed animation: changes one property of a layer over a span of time or performs one step at one moment.
// A started (top-level) action is registered with the activity manager and advanced once per frame; the
// children of composite and effect actions are never registered and are driven by their parent only.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_FrameActivity.h"
#include "KIV_FrameworkObject.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class Layer;

class Action : public FrameActivity {
public:
    // --- Starting and control ---
    // Start(owner) uses ACTIVITY_PAUSE_WHEN_INACTIVE; both register the action with the manager.
    void Start(FrameworkObject* owner);
    void Start(FrameworkObject* owner, int flags);
    // Requires a stopped action; composites and effects begin their children after themselves.
    virtual void Begin(FrameworkObject* owner, int flags, bool registerAction);
    // Unregisters a registered action, drops the owner and stops; composites then end their children.
    virtual void End(bool aborted);
    // Counts dt unless paused; the update at the end has progress 1.0 and ends the action.
    void Process(double dt) override;
    // Runs FirstHit once after Begin, then Update, then the post-process delegator.
    void DoUpdate(double progress);

    // --- Activity ---
    // Null when the owner no longer exists; requires a running action.
    FrameworkObject* GetOwner() override;
    int GetFlags() override;
    bool IsRunning() override { return running; }
    bool IsPaused() override { return running && paused; }
    bool IsAborted() override { return aborted; }
    bool IsSystemPaused() override { return systemPaused; }
    bool IsAborting() const { return aborting; }
    // The four pause operations require a running action.
    void Pause() override;
    void Resume() override;
    void SystemPause() override;
    void SystemResume() override;
    // Each does nothing on an action that is not running. Stop keeps the state of the last update, Finish
    // first brings everything to its final state, Cancel returns it to its start.
    void Stop() override;
    void Finish() override;
    void Cancel() override;
    // Drops held references so that cycles between layers and actions break; never start the action again.
    void Cleanup() override;

    // --- Timing ---
    virtual double GetDurationTime() = 0;
    double GetElapsedTime();
    // Duration minus elapsed, or -1.0 for a negative duration.
    double GetLeftTime();

    // Invoked without parameters after every update; null removes it.
    void SetPostProcessDelegator(Delegator* delegator) { postProcessDelegator = delegator; }

    // --- Hide animations ---
    // Each a new, unstarted sequence: a move out of the parent's area over the given time, then hiding. The
    // coordinate that does not move is the one the layer has now.
    static Action* HideLeft(Layer* layer, double seconds);
    static Action* HideRight(Layer* layer, double seconds);
    static Action* HideTop(Layer* layer, double seconds);
    static Action* HideBottom(Layer* layer, double seconds);

    // --- Bulk operations on a subtree ---
    // On every action of every descendant, depth first (each child's own actions, then its descendants);
    // the layer's own actions are not touched.
    static void FinishAllChildActions(Layer* layer);
    static void StopAllChildActions(Layer* layer);
    static void CancelAllChildActions(Layer* layer);

protected:
    Action() = default;
    // Captures start values at the first update after Begin.
    virtual void FirstHit() {}
    virtual void Update(double progress) = 0;

private:
    static Action* HideTo(Layer* layer, double left, double top, double seconds);
    static void ForEachDescendant(Layer* layer, void (*operation)(FrameworkObject*));

    Ptr<WeakRef<FrameworkObject>> owner;
    bool running = false;
    bool paused = false;
    bool systemPaused = false;
    bool aborting = false;
    bool aborted = false;
    int flags = 0;
    double elapsed = 0.0;
    bool registered = false;
    bool firstHitPending = false;
    Ptr<Delegator> postProcessDelegator;
};

}  // namespace Kiv
