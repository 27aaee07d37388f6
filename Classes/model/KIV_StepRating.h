// The step limit and the star rating of a level whose stored solution has L steps, at a step count of the
// board: which steps may be taken, which stars are still earned, and which star is lost by a step. The
// scoring of a win has its own count (WinScore::GetStars); the two agree on every win the step limit lets
// happen.
#pragma once

namespace Tintwell {

class StepRating {
public:
    // The number of steps beyond L that a level allows; each costs a star.
    static constexpr int EXTRA_STEPS = 2;
    static constexpr int MAX_STARS = 3;

    // Whether a new step may be taken at this step count: at most L + 2 steps in all. The colour buttons are
    // shown exactly while this holds.
    static bool IsStepAllowed(int steps, int solutionLength);
    // The header's gold stars at this step count: a won board keeps 3 within L steps, 2 at L + 1, 1 at
    // L + 2 and none beyond; an unwon board has lost the third star at L, the second at L + 1, the first at
    // L + 2. The header shows star i (0 … 2) gold exactly when i is below this number.
    static int GetStars(int steps, int solutionLength, bool won);
    // The header star that falls after a step leaving the board at this count, or −1 when none falls:
    // star 2 at L, star 1 at L + 1, star 0 from L + 2 on.
    static int GetFallingStar(int steps, int solutionLength, bool won);
};

}  // namespace Tintwell
