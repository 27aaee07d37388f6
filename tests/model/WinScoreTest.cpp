// Scoring and recording a won level: the arithmetic of the worked examples, the grade, stars, replays,
// shown solutions, the score totals and the pack-completion report.
#include <gtest/gtest.h>

#include <climits>

#include "KIV_Difficulty.h"
#include "KIV_Library.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_StepRating.h"
#include "KIV_WinScore.h"
#include "ProgressTestSupport.h"

namespace ModelTest {
namespace {

using Tintwell::Config;
using Tintwell::Package;
using Tintwell::PuzzleSolveInfo;
using Tintwell::StepRating;
using Tintwell::WinScore;

TEST(DifficultyGrades, NamesAndFactors) {
    // Plain TESTs have no fixture to set the library up, so it is done here before the grade names
    // are loaded.
    Kiv::_InitLibrary();
    struct Row {
        const char* name;
        double factor;
    };
    const Row rows[] = {{"Easy", 1.0}, {"Medium", 2.0}, {"Hard", 4.0}};
    for (int grade = 0; grade < 3; grade++) {
        EXPECT_EQ(Tintwell::Difficulty::Format(grade)->Load()->GetString(), rows[grade].name);
        EXPECT_EQ(Tintwell::Difficulty::GetScoreFactor(grade), rows[grade].factor);
        EXPECT_EQ(Tintwell::Difficulty::GetTimeFactor(grade), rows[grade].factor);
    }
    // A grade outside 0 to 2 ends the process instead of returning a fallback. EXPECT_DEATH runs
    // the call in a child process and matches the text against its error output, so the test
    // itself goes on.
    EXPECT_DEATH(Tintwell::Difficulty::Format(3), "Runtime error KIV_Difficulty.cpp");
    EXPECT_DEATH(Tintwell::Difficulty::GetScoreFactor(-1), "Runtime error KIV_Difficulty.cpp");
}

TEST(WinScoreCalculation, WorkedExamplesAndLimits) {
    struct Row {
        int grade, elapsedSec, stars, score;
    };
    // Full score S is 100, 200 or 400 by grade and time limit T is 300, 600 or 1200 seconds. x = S
    // × (T - t) / T × 1.05 × stars / 3 + 2.5 is rounded to r, cut down to a multiple of 5 as m,
    // and kept between 5 and S. Grade 0 after 60 s with two stars: 100 × 240 / 300 × 1.05 × 2 / 3
    // + 2.5 = 58.5, then 59, then 55.
    const Row rows[] = {
        {0, 60, 3, 85},      // x = 86.5, r = 87
        {0, 0, 3, 100},      // x = 107.5, r = 108, m = 105, capped
        {0, 60, 2, 55},      // x = 58.5, r = 59
        {2, 100, 3, 385},    // x = 387.5, r = 388
        {1, 0, 1, 70},       // x = 72.5, r = 73
        {0, 300, 3, 5},      // x = 2.5, r = 3, m = 0
        {0, 301, 3, 5},      // above T
        {0, 1000, 1, 5},     // x negative
        {2, INT_MAX, 3, 5},  // far above T
    };
    for (const Row& row : rows)
        EXPECT_EQ(WinScore::Calculate(row.grade, row.elapsedSec, row.stars), row.score)
            << row.grade << " " << row.elapsedSec << " " << row.stars;
}

TEST(WinScoreCalculation, StarsAndWholeSeconds) {
    EXPECT_EQ(WinScore::GetStars(4, 5), 3);
    EXPECT_EQ(WinScore::GetStars(5, 5), 3);
    EXPECT_EQ(WinScore::GetStars(6, 5), 2);
    EXPECT_EQ(WinScore::GetStars(7, 5), 1);
    EXPECT_EQ(WinScore::GetStars(8, 5), 3);  // beyond the step limit, as no step can get there
    // Every win the step limit allows scores the stars the header shows for it.
    for (int length : {1, 5, 20}) {
        for (int steps = 0; steps <= length + StepRating::EXTRA_STEPS; steps++)
            EXPECT_EQ(WinScore::GetStars(steps, length), StepRating::GetStars(steps, length, true)) << steps;
    }
    // Fractions are cut off, not rounded. Negative times become 0, and times too large for an int
    // stop at INT_MAX, so the conversion cannot overflow.
    EXPECT_EQ(WinScore::ToWholeSeconds(60.9), 60);
    EXPECT_EQ(WinScore::ToWholeSeconds(-3.0), 0);
    EXPECT_EQ(WinScore::ToWholeSeconds(1e12), INT_MAX);
}

class WinScoreTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The lambda captures nothing and can reach the counter only because it is static. The
        // reset on the next line comes after the base set-up, so the count starts at 0 for each
        // test.
        Config::SetSaveAndFlushFunction([] { ++flushRequests; });
        flushRequests = 0;
        config = Settings();
    }

    // A pack of count levels of solution length L = 3, with the given difficulty range and level grade.
    Package* Pack(int count, int difficultyMin = 0, int difficultyMax = 0, int levelDifficulty = 0) {
        // The vector repeats one level pointer count times, so the levels of the pack are equal
        // and differ only in their number.
        return MakePackage("pack.dat", std::vector<Tintwell::Puzzle*>(count, SmallLevel(L, levelDifficulty)),
                           difficultyMin, difficultyMax);
    }

    // Loads the level from the pack as a game would and records the win at once. The callers wrap
    // the plain result in a Ptr.
    WinScore* Win(Package* package, int level, int steps, double elapsed, bool force = false) {
        Kiv::Ptr<Tintwell::Puzzle> puzzle = package->LoadPuzzle(level);
        return WinScore::Record(puzzle, steps, elapsed, force);
    }

    // With this solution length, wins in L, L + 1 and L + 2 steps get three, two and one stars.
    static constexpr int L = 3;
    static int flushRequests;
    Config* config = nullptr;
};

int WinScoreTest::flushRequests = 0;

TEST_F(WinScoreTest, ThreeStarWinIsScoredStoredAndTotalled) {
    Kiv::Ptr<Package> package = Pack(2);
    // A saved game is put in place first, so the null check after the win proves that recording
    // removed it.
    config->SetCurGame(new Tintwell::PuzzleWithState(package->LoadPuzzle(0), nullptr));
    Kiv::Ptr<WinScore> win = Win(package, 0, L, 60.9);
    EXPECT_EQ(win->GetStars(), 3);
    EXPECT_EQ(win->GetElapsedSec(), 60);
    EXPECT_EQ(win->GetShownScore(), 85);
    EXPECT_EQ(win->GetRecordedScore(), 85);
    EXPECT_EQ(config->GetCurGame(), nullptr);
    EXPECT_EQ(config->GetTotalScores(), 85);
    EXPECT_EQ(config->GetBestScores(), 85);
    EXPECT_EQ(package->GetPuzzleStars(0), 3);
    Kiv::Ptr<PuzzleSolveInfo> info = package->GetPuzzleSolveInfo(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetScore(), 85);
    EXPECT_EQ(info->GetTimeSec(), 60);
    // The win changes the saved game, the totals and the level's record, yet asks for saving just
    // once.
    EXPECT_EQ(flushRequests, 1);
    // The second level of the pack is still unsolved, so the pack is not complete.
    EXPECT_FALSE(win->IsPackageReported());
}

TEST_F(WinScoreTest, TwoStarWinShowsItsScoreButRecordsNone) {
    Kiv::Ptr<Package> package = Pack(2);
    Kiv::Ptr<WinScore> win = Win(package, 0, L + 1, 60.9);
    EXPECT_EQ(win->GetStars(), 2);
    EXPECT_EQ(win->GetShownScore(), 55);
    // Only a three-star win adds to the totals. The stars themselves are still stored, as the last
    // check shows.
    EXPECT_EQ(win->GetRecordedScore(), 0);
    EXPECT_EQ(config->GetTotalScores(), 0);
    EXPECT_EQ(config->GetBestScores(), 0);
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetScore(), 0);
    EXPECT_EQ(package->GetPuzzleStars(0), 2);
}

TEST_F(WinScoreTest, GradeIsThePacksWhenFixedElseTheLevels) {
    // The pack's range 0 to 2 leaves the grade open, so the level's own grade 2 counts and gives
    // 385. In the next pack the range 1 to 1 settles it, and the level's grade 2 is ignored.
    Kiv::Ptr<Package> mixed = Pack(2, 0, 2, 2);
    EXPECT_EQ(Kiv::Ptr<WinScore>(Win(mixed, 0, L, 100.0))->GetShownScore(), 385);
    Kiv::Ptr<Package> medium = Pack(2, 1, 1, 2);
    // S = 200, T = 600: x = 200 × 500 / 600 × 1.05 + 2.5 = 177.5.
    EXPECT_EQ(Kiv::Ptr<WinScore>(Win(medium, 0, L, 100.0))->GetShownScore(), 175);
}

TEST_F(WinScoreTest, AWinAfterTheSolutionWasShownScoresNothingButKeepsItsStars) {
    Kiv::Ptr<Package> package = Pack(2);
    package->SetPuzzleSolutionUsed(0);
    Kiv::Ptr<WinScore> win = Win(package, 0, L, 10.0);
    EXPECT_EQ(win->GetShownScore(), 0);
    EXPECT_EQ(win->GetRecordedScore(), 0);
    EXPECT_EQ(config->GetTotalScores(), 0);
    EXPECT_EQ(config->GetBestScores(), 0);
    EXPECT_EQ(package->GetPuzzleStars(0), 3);

    package->SetPuzzleSolutionUsed(1);
    // 900 s is above the limit of 300 s for grade 0, where the lowest score of 5 would normally
    // apply. A shown solution comes before that minimum and gives 0.
    EXPECT_EQ(Kiv::Ptr<WinScore>(Win(package, 1, L, 900.0))->GetShownScore(), 0);
}

TEST_F(WinScoreTest, SlowWinScoresFive) {
    Kiv::Ptr<Package> package = Pack(2);
    // 450 s is above the 300 s of grade 0, so x is negative and the minimum of 5 applies. It still
    // counts for the total.
    Kiv::Ptr<WinScore> win = Win(package, 0, L, 450.0);
    EXPECT_EQ(win->GetShownScore(), 5);
    EXPECT_EQ(config->GetTotalScores(), 5);
    EXPECT_EQ(Kiv::Ptr<WinScore>(Win(package, 1, L, 1e15))->GetElapsedSec(), INT_MAX);
}

TEST_F(WinScoreTest, ReplaysSumUntilThreeStarsThenChangeNothing) {
    Kiv::Ptr<Package> package = Pack(2);
    Kiv::Ptr<WinScore>(Win(package, 0, L + 1, 60.0));
    Kiv::Ptr<WinScore>(Win(package, 0, L + 2, 30.0));
    // Until a level has three stars, a replay replaces the stars even with fewer, here two by one,
    // while the times add up: 60 + 30 = 90.
    EXPECT_EQ(package->GetPuzzleStars(0), 1);
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetScore(), 0);
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetTimeSec(), 90);

    Kiv::Ptr<WinScore>(Win(package, 0, L, 60.0));
    EXPECT_EQ(package->GetPuzzleStars(0), 3);
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetScore(), 85);
    // The three-star win still adds its time, 90 + 60 = 150, and sets the score. After it the
    // record is closed to further replays.
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetTimeSec(), 150);
    EXPECT_EQ(config->GetTotalScores(), 85);

    Kiv::Ptr<WinScore> again = Win(package, 0, L + 2, 0.0);
    // The replay is still scored for display: 100 × 1.05 / 3 + 2.5 = 37.5, rounded to 38 and cut
    // to 35. Stars, time and totals keep their values.
    EXPECT_EQ(again->GetShownScore(), 35);
    EXPECT_EQ(package->GetPuzzleStars(0), 3);
    EXPECT_EQ(package->GetPuzzleSolveInfo(0)->GetTimeSec(), 150);
    EXPECT_EQ(config->GetTotalScores(), 85);
    EXPECT_EQ(config->GetBestScores(), 85);
}

TEST_F(WinScoreTest, TotalScoreSaturates) {
    Kiv::Ptr<Package> package = Pack(2);
    // Adding 85 to INT_MAX - 10 would overflow an int, so the total stops at INT_MAX. The best
    // score keeps the larger 90.
    config->SetTotalScores(INT_MAX - 10);
    config->SetBestScores(90);
    Kiv::Ptr<WinScore>(Win(package, 0, L, 60.0));
    EXPECT_EQ(config->GetTotalScores(), INT_MAX);
    EXPECT_EQ(config->GetBestScores(), 90);
}

TEST_F(WinScoreTest, PackCompletionIsReported) {
    struct Row {
        const char* name;
        int firstStars;   // stars of level 0 before the win, 0 for none
        int secondStars;  // stars of level 1 before the win
        int level;        // the level won
        int steps;
        bool reported;
    };
    // A pack is reported when a win solves its last unsolved level, or when a win gives the last
    // missing level its three stars. Rows 1 and 2 reach these two points. In the other rows a
    // level stays unsolved or the pack had already reached that point before the win.
    const Row rows[] = {
        {"last unsolved level won with one star", 2, 0, 1, L + 2, true},
        {"last two-star level improved to three", 3, 2, 1, L, true},
        {"one to two stars while another level lacks stars", 1, 0, 0, L + 1, false},
        {"first of two levels solved", 0, 0, 0, L, false},
        {"three stars again on a full pack", 3, 3, 0, L, false},
        {"two stars replaced by one on a solved pack", 3, 2, 1, L + 2, false},
    };
    for (const Row& row : rows) {
        // The packs of all rows have the same name, so records left by the row before would count
        // for this one.
        device()->root->Clear();
        Kiv::Ptr<Package> package = Pack(2);
        if (row.firstStars) package->SetPuzzleSolveInfo(0, row.firstStars, new PuzzleSolveInfo(0, 0));
        if (row.secondStars) package->SetPuzzleSolveInfo(1, row.secondStars, new PuzzleSolveInfo(0, 0));
        // Clears the report of the row before. A null name reads back as an empty text, which the
        // last check expects for rows without a report.
        config->SetReportPackage(nullptr);
        Kiv::Ptr<WinScore> win = Win(package, row.level, row.steps, 10.0);
        EXPECT_EQ(win->IsPackageReported(), row.reported) << row.name;
        EXPECT_EQ(config->GetReportPackage()->GetString(), row.reported ? "TEST" : "") << row.name;
    }
}

TEST_F(WinScoreTest, ForcedReportIsSetOnEveryWin) {
    Kiv::Ptr<Package> package = Pack(3);
    // With one of three levels won, and only with two stars, the pack is far from complete, so the
    // report can come only from the force argument.
    Kiv::Ptr<WinScore> win = Win(package, 0, L + 1, 10.0, true);
    EXPECT_TRUE(win->IsPackageReported());
    EXPECT_EQ(config->GetReportPackage()->GetString(), "TEST");
}

}  // namespace
}  // namespace ModelTest
