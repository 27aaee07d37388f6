// An activity that calls a delegator for its owner: the state and the pausing that delayed calls, repeat
// calls, timers and idle calls share. The owner comes from the delegator; each kind says which lists of the
// activity manager it enters while it runs.
#pragma once

#include "KIV_Activity.h"
#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_FrameworkObject.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class CallActivity : public Activity {
public:
    // --- Activity ---
    FrameworkObject* GetOwner() override;
    int GetFlags() override { return flags; }
    bool IsRunning() override { return running; }
    bool IsPaused() override { return running && paused; }
    bool IsAborted() override { return aborted; }
    bool IsSystemPaused() override { return running && systemPaused; }
    // The four pause operations require a running activity.
    void Pause() override;
    void Resume() override;
    void SystemPause() override;
    void SystemResume() override;
    void Cancel() override { End(true); }
    void Stop() override { End(true); }
    void Finish() override { End(true); }
    void Cleanup() override;

    Delegator* GetDelegator() const { return delegator; }
    // Running and paused neither by the caller nor for the owner.
    bool CanProceed() const { return running && !paused && !systemPaused; }

protected:
    // The delegator is required; its target, or the application's controller, is the owner. Not running.
    CallActivity(Delegator* delegator, Array<Object*>* parameters, int flags);

    // Runs from now on, unpaused, system-paused while the owner is inactive; the owner must still exist.
    void Begin();
    // Leaves the manager's lists; nothing when not running. aborted tells whether the end was forced.
    void End(bool aborted);
    // Calls the delegator with the parameters (nothing after Cleanup).
    void Invoke();
    Array<Object*>* GetParameters() const { return parameters; }

    // Each kind adds itself to, and removes itself from, its own lists of its owner and of the manager.
    virtual void RegisterActivity() = 0;
    virtual void UnregisterActivity() = 0;

private:
    Ptr<WeakRef<FrameworkObject>> owner;
    int flags;
    Ptr<Delegator> delegator;
    Ptr<Array<Object*>> parameters;
    bool running = false;
    bool paused = false;
    bool systemPaused = false;
    bool aborted = false;
};

}  // namespace Kiv
