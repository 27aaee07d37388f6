#include "KIV_IdleCallControl.h"

namespace Kiv {

IdleCallControl::IdleCallControl(double budgetSeconds) : meter(new PDTimeMeter()), budget(budgetSeconds) {}

bool IdleCallControl::IsTimeout() {
    return meter->GetElapsedTime() >= budget;
}

void IdleCallControl::StartTurn() {
    meter->Restart();
}

}  // namespace Kiv
