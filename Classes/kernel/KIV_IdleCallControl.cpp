/*
 * Measures one idle turn by elapsed time, with a call count as the second limit for when the clock
 * does not move.
 */
#include "KIV_IdleCallControl.h"

namespace Kiv {

IdleCallControl::IdleCallControl(double budgetSeconds) : meter(new PDTimeMeter()), budget(budgetSeconds) {}

bool IdleCallControl::IsTimeout() {
    return meter->GetElapsedTime() >= budget;
}

void IdleCallControl::StartTurn() {
    meter->Restart();
    turnElapsed = 0.0;
    callsThisTick = 0;
}

bool IdleCallControl::IsTurnOver() {
    const double elapsed = meter->GetElapsedTime();
    if (elapsed >= budget) return true;
    if (elapsed != turnElapsed) {
        turnElapsed = elapsed;
        callsThisTick = 0;
    }
    // Within one tick, questions 1 to 10000 pass and the 10001st ends the turn.
    return ++callsThisTick > MAX_CALLS_PER_TICK;
}

}  // namespace Kiv
