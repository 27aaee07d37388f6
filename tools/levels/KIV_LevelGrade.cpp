/*
 * Turns measured step counts into a grade: optimum 10, greedy 13 and 5 colours score 3 + 1 = 4,
 * Hard.
 */
#include "KIV_LevelGrade.h"

#include "KIV_Difficulty.h"

namespace Tintwell {

int LevelGrade::Score() const {
    return greedy - optimal + colors - BASE_COLORS;
}

int LevelGrade::Grade() const {
    const int score = Score();
    if (score >= HARD_SCORE) return Difficulty::HARD;
    return score >= MEDIUM_SCORE ? Difficulty::MEDIUM : Difficulty::EASY;
}

}  // namespace Tintwell
