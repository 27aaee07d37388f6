// Work done in short idle turns between frames until the callee reports it done (long text layout, for
// instance). The callee receives the IdleCallControl as parameter 0, then the caller's parameters.
#pragma once

#include "KIV_Activity.h"
#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_FrameworkObject.h"
#include "KIV_IdleCallControl.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class IdleCall : public Activity {
public:
    // Running at once; parameters may be null. Slot 0 of the parameters is reserved for the control.
    IdleCall(Delegator* delegator, Array<Object*>* parameters, int flags);

    // --- Activity ---
    FrameworkObject* GetOwner() override;
    int GetFlags() override { return flags; }
    bool IsRunning() override { return running; }
    bool IsPaused() override { return running && paused; }
    bool IsAborted() override { return aborted; }
    bool IsSystemPaused() override { return running && systemPaused; }
    void Pause() override;
    void Resume() override;
    void SystemPause() override;
    void SystemResume() override;
    void Cancel() override { Completed(true); }
    void Stop() override { Completed(true); }
    void Finish() override { Completed(true); }
    void Cleanup() override;

    Delegator* GetDelegator() const { return delegator; }
    // Leaves the manager; a call that has completed cannot run again.
    void Completed(bool aborted);
    // One piece of work: invokes the callee unless stopped or paused; answers whether it was invoked.
    bool Process(IdleCallControl* control);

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
