/*
 * Turns a won level into stars and a score, and writes the result to the puzzle's pack and the
 * settings. Record drives it: the steps give the stars, then grade, time and stars give the score,
 * which goes on record only for a three-star win. It reads the pack's old stars before storing the
 * new ones and tests for a completed pack afterwards, so those steps must keep their order.
 */
#include "KIV_WinScore.h"

#include <climits>
#include <cmath>

#include "KIV_Config.h"
#include "KIV_Difficulty.h"
#include "KIV_Package.h"
#include "KIV_Puzzle.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_StepRating.h"

namespace Tintwell {

namespace {

int GradeOf(Puzzle* puzzle) {
    Package* package = puzzle->GetPackage();
    if (package->GetDifficultyMin() == package->GetDifficultyMax()) return package->GetDifficultyMin();
    return puzzle->GetDifficulty();
}

// Must run after the win is stored, because it reads the pack's current counts. The first case
// fires when improved stars fill the pack, the second when a level's first win leaves no level
// unsolved; a replay that improves nothing matches neither.
bool CompletesPackage(Package* package, int stars, int oldStars) {
    if (stars > oldStars && package->GetEarnedStarCount() == package->GetTotalStarCount()) return true;
    return oldStars == 0 && package->GetSolvedCount() == package->GetCount();
}

}  // namespace

WinScore::WinScore(int stars, int elapsedSec, int shownScore, int recordedScore, bool packageReported)
    : stars(stars),
      elapsedSec(elapsedSec),
      shownScore(shownScore),
      recordedScore(recordedScore),
      packageReported(packageReported) {}

int WinScore::ToWholeSeconds(double elapsed) {
    // The negated test also sends NaN to 0.
    if (!(elapsed > 0.0)) return 0;
    // Converting a double beyond int's range would be undefined.
    if (elapsed >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(elapsed);
}

int WinScore::GetStars(int steps, int solutionLength) {
    if (steps == solutionLength + StepRating::EXTRA_STEPS) return 1;
    if (steps == solutionLength + 1) return 2;
    return StepRating::MAX_STARS;
}

int WinScore::Calculate(int grade, int elapsedSec, int stars) {
    double full = Difficulty::GetScoreFactor(grade) * BASE_SCORE;
    double allowance = Difficulty::GetTimeFactor(grade) * BASE_TIME_SEC;
    // With both factors 1, three stars in 90 seconds give 100 * 210 / 300 * 1.05 + 2.5 = 76, cut
    // to 75; 0 seconds give 107.5, capped at 100. Far past the allowance the value is negative and
    // is raised to 5.
    double x = full * (allowance - elapsedSec) / allowance * SCORE_BONUS * stars / StepRating::MAX_STARS +
               SCORE_ROUNDING;
    long long rounded = static_cast<long long>(x >= 0.0 ? x + 0.5 : x - 0.5);
    long long score = rounded / SCORE_STEP * SCORE_STEP;
    if (score > static_cast<long long>(full)) score = static_cast<long long>(full);
    if (score < SCORE_STEP) score = SCORE_STEP;
    return static_cast<int>(score);
}

WinScore* WinScore::Record(Puzzle* puzzle, int steps, double elapsed, bool forceReport) {
    KIV_ASSERT(puzzle != nullptr && puzzle->GetPackage() != nullptr);
    Config* config = Config::Shared();
    config->SetCurGame(nullptr);
    Package* package = puzzle->GetPackage();
    int number = puzzle->GetPackNumber();

    int elapsedSec = ToWholeSeconds(elapsed);
    int stars = GetStars(steps, puzzle->GetSolutionCount());
    bool solutionShown = package->IsPuzzleSolutionUsed(number);
    int shownScore = solutionShown ? 0 : Calculate(GradeOf(puzzle), elapsedSec, stars);
    int recordedScore = stars == StepRating::MAX_STARS ? shownScore : 0;

    int oldStars = package->GetPuzzleStars(number);
    // Three stars are final: a replay then changes neither the level nor the totals.
    if (oldStars != StepRating::MAX_STARS) {
        Kiv::Ptr<PuzzleSolveInfo> info = new PuzzleSolveInfo(recordedScore, elapsedSec);
        package->SetPuzzleSolveInfo(number, stars, info);
        if (!solutionShown && stars == StepRating::MAX_STARS) {
            config->SetTotalScores(PuzzleSolveInfo::AddSaturated(config->GetTotalScores(), recordedScore));
            if (recordedScore > config->GetBestScores()) config->SetBestScores(recordedScore);
        }
    }
    bool reported = forceReport || CompletesPackage(package, stars, oldStars);
    if (reported) config->SetReportPackage(package->GetName());
    config->SaveAndFlush();
    return new WinScore(stars, elapsedSec, shownScore, recordedScore, reported);
}

}  // namespace Tintwell
