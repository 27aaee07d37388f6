// The budget of one idle turn, handed to every idle-call callee as parameter 0: the callee checks
// IsTimeout() between small pieces of work and calls Done() when its job is finished.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"

namespace Kiv {

class IdleCallControl : public Object {
public:
    explicit IdleCallControl(double budgetSeconds);

    // The current turn has used up its budget.
    bool IsTimeout();
    // The callee has finished its job.
    void Done() { done = true; }

    // --- Used by the activity manager and the idle call ---
    void StartTurn();
    void ClearDone() { done = false; }
    bool IsDone() const { return done; }
    double GetBudget() const { return budget; }

private:
    Ptr<PDTimeMeter> meter;
    bool done = false;
    double budget;
};

}  // namespace Kiv
