// The difficulty grade of a level, measured from the board alone: how far the greedy strategy falls short of
// the optimum and how many colours there are. The generator picks levels by it and the checker verifies it.
#pragma once

namespace Tintwell {

struct LevelGrade {
    static constexpr int BASE_COLORS = 4;   // colours that add nothing to the score
    static constexpr int MEDIUM_SCORE = 2;  // lowest score graded Medium
    static constexpr int HARD_SCORE = 4;    // lowest score graded Hard

    int optimal = 0;  // minimum number of steps
    int greedy = 0;   // steps of the greedy strategy
    int colors = 0;

    // (greedy - optimal) + (colours - 4): steps the obvious strategy wastes plus colours to keep apart.
    int Score() const;
    // One of the game's grades Difficulty::EASY, MEDIUM and HARD.
    int Grade() const;
};

}  // namespace Tintwell
