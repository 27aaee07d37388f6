// Scoring and recording a won level (score, pack progress, Config totals, pack-completion report): Record
// takes a win and answers its stars and score.
#pragma once

#include "KIV_Object.h"

namespace Tintwell {

class Puzzle;

class WinScore : public Kiv::Object {
public:
    // The unit score and time allowance of the easiest grade, scaled by the grade's factors.
    static constexpr double BASE_SCORE = 100.0;
    static constexpr double BASE_TIME_SEC = 300.0;
    static constexpr double SCORE_BONUS = 1.05;
    static constexpr double SCORE_ROUNDING = 2.5;
    // Scores are multiples of this, and never below it.
    static constexpr int SCORE_STEP = 5;

    // Records the win of puzzle (which must belong to a pack) after steps steps and elapsed seconds of
    // play: drops the saved game, stores stars, score and time unless the level already had three stars,
    // adds a three-star score to the totals, sets the pack-completion report when this win completes the
    // pack (always with forceReport) and asks for the settings to be saved and flushed.
    static WinScore* Record(Puzzle* puzzle, int steps, double elapsed, bool forceReport);

    // The score of a win with 1 … 3 stars after elapsedSec whole seconds on grade 0 … 2, before the
    // solution-shown rule: a multiple of 5 from 5 up to the grade's full score.
    static int Calculate(int grade, int elapsedSec, int stars);
    // The stars of a win in steps steps of a level whose solution has solutionLength steps: 1 at L + 2,
    // 2 at L + 1, otherwise 3. The step limit keeps wins within L + 2, where this matches the header's stars.
    static int GetStars(int steps, int solutionLength);
    // Whole seconds of a time of play, 0 … the largest int.
    static int ToWholeSeconds(double elapsed);

    int GetStars() const { return stars; }
    int GetElapsedSec() const { return elapsedSec; }
    // 0 when the level's solution has been shown.
    int GetShownScore() const { return shownScore; }
    // What was stored for the level: the shown score of a three-star win, else 0.
    int GetRecordedScore() const { return recordedScore; }
    bool IsPackageReported() const { return packageReported; }

private:
    WinScore(int stars, int elapsedSec, int shownScore, int recordedScore, bool packageReported);

    int stars;
    int elapsedSec;
    int shownScore;
    int recordedScore;
    bool packageReported;
};

}  // namespace Tintwell
