#include "KIV_StepRating.h"

#include "KIV_Assert.h"

namespace Tintwell {

bool StepRating::IsStepAllowed(int steps, int solutionLength) {
    KIV_ASSERT(solutionLength >= 1);
    return steps <= solutionLength + EXTRA_STEPS - 1;
}

int StepRating::GetStars(int steps, int solutionLength, bool won) {
    KIV_ASSERT(solutionLength >= 1);
    // Unwon, the step that reaches L already costs the star a win at L would have kept.
    int over = steps - solutionLength + (won ? 0 : 1);
    if (over <= 0) return MAX_STARS;
    return over >= MAX_STARS ? 0 : MAX_STARS - over;
}

int StepRating::GetFallingStar(int steps, int solutionLength, bool won) {
    KIV_ASSERT(solutionLength >= 1);
    if (won || steps < solutionLength) return -1;
    return GetStars(steps, solutionLength, false);
}

}  // namespace Tintwell
