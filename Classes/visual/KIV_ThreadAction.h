// Starts another action as an independent top-level action of the same owner (policy
// ACTIVITY_PAUSE_WHEN_INACTIVE) and is done at once: an enclosing sequence does not wait for it, and the
// started action outlives it.
#pragma once

#include "KIV_InstantAction.h"

namespace Kiv {

class ThreadAction : public InstantAction {
public:
    explicit ThreadAction(Action* action) : held(action) {}

    void Cleanup() override;

protected:
    void Perform() override;

private:
    Ptr<Action> held;
};

}  // namespace Kiv
