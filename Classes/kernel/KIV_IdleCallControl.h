// The budget of one idle turn, handed to every idle-call callee as parameter 0: the callee checks
// IsTimeout() between small pieces of work and calls Done() when its job is finished.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"

namespace Kiv {

class IdleCallControl : public Object {
public:
    // A turn also ends after this many calls within one tick of the clock: under a clock that stands still
    // (the test host's) a callee that neither finishes nor takes time would never end it otherwise. A real
    // callee does more per call than a ten-thousandth of the clock's millisecond.
    static constexpr int MAX_CALLS_PER_TICK = 10000;

    explicit IdleCallControl(double budgetSeconds);

    // The current turn has used up its budget.
    bool IsTimeout();
    // The callee has finished its job.
    void Done() { done = true; }

    // --- Used by the activity manager and the idle call ---
    void StartTurn();
    // Asked before each call of the turn: the budget is used up, or the clock has stood still too long.
    bool IsTurnOver();
    void ClearDone() { done = false; }
    bool IsDone() const { return done; }
    double GetBudget() const { return budget; }

private:
    Ptr<PDTimeMeter> meter;
    bool done = false;
    double budget;
    double turnElapsed = 0.0;
    int callsThisTick = 0;
};

}  // namespace Kiv
