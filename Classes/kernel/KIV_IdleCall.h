// Work done in short idle turns between frames until the callee reports it done (long text layout, for
// instance). The callee receives the IdleCallControl as parameter 0, then the caller's parameters.
#pragma once

#include "KIV_CallActivity.h"
#include "KIV_IdleCallControl.h"

namespace Kiv {

class IdleCall : public CallActivity {
public:
    // Running at once; parameters may be null. Slot 0 of the parameters is reserved for the control.
    IdleCall(Delegator* delegator, Array<Object*>* parameters, int flags);

    // Leaves the manager; a call that has completed cannot run again.
    void Completed(bool aborted) { End(aborted); }
    // One piece of work: invokes the callee unless stopped or paused; answers whether it was invoked.
    bool Process(IdleCallControl* control);

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
};

}  // namespace Kiv
