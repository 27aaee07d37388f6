// The three difficulty grades of the levels: their shown names and the factors that scale a won level's
// score and its time allowance. Used by the scoring of wins.
#pragma once

#include "KIV_LocalStr.h"

namespace Tintwell {

class Difficulty {
public:
    Difficulty() = delete;

    static constexpr int EASY = 0;
    static constexpr int MEDIUM = 1;
    static constexpr int HARD = 2;

    // Each takes a grade 0 … 2; any other grade is a programming error.
    static Kiv::LocalStr* Format(int grade);
    static double GetScoreFactor(int grade);
    static double GetTimeFactor(int grade);
};

}  // namespace Tintwell
