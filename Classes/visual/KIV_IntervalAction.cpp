/*
 * Stores a new duration for a stopped action; 0 is accepted.
 */
#include "KIV_IntervalAction.h"

#include "KIV_Assert.h"

namespace Kiv {

void IntervalAction::SetDuration(double seconds) {
    KIV_ASSERT(!IsRunning());
    KIV_ASSERT(seconds >= 0);
    duration = seconds;
}

}  // namespace Kiv
