// Every shipped level played to its win through the real play screen: each level opened as the level list
// opens it, poured in, its stored solution pressed on the colour buttons (one level of each pack through
// board taps), the step counter and the header's stars checked after every step, and the win found
// recorded with three stars, the score its time earns and the pack's progress. In each pack one level is
// also won in L + 2 and then L + 1 steps first (one and two stars, summed into its record), and one runs out
// of steps. One test per pack; the sanitizer build plays a spread of each pack's levels, the release build
// all of them:
//   build/release/tests/screens/test_screens --gtest_filter='Packs/GameScenePlaythroughTest.*'
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "KIV_Config.h"
#include "KIV_GameLayer.h"
#include "KIV_MainWindow.h"
#include "KIV_PackageManager.h"
#include "KIV_PuzzleSolveInfo.h"

namespace {

using namespace Tintwell;
using KivTest::StepText;

#if defined(__SANITIZE_ADDRESS__)
constexpr int LEVEL_STRIDE = 6;
#else
constexpr int LEVEL_STRIDE = 1;
#endif

// The score of a win, as the scoring rules give it: a grade's full score S and time T, the stars, the
// whole seconds; rounded half away from zero, down to a multiple of 5, within 5 … S.
int ExpectedScore(int grade, int seconds, int stars) {
    const double factor = grade == 0 ? 1 : grade == 1 ? 2 : 4;
    const double full = 100 * factor;
    const double allowance = 300 * factor;
    const double x = full * (allowance - seconds) / allowance * 1.05 * stars / 3 + 2.5;
    const long long r = static_cast<long long>(x >= 0 ? x + 0.5 : x - 0.5);
    long long m = r / 5 * 5;
    if (m > full) m = static_cast<long long>(full);
    if (m <= 4) m = 5;
    return static_cast<int>(m);
}

int Grade(Package* pack, Puzzle* level) {
    return pack->GetDifficultyMin() == pack->GetDifficultyMax() ? pack->GetDifficultyMin()
                                                                : level->GetDifficulty();
}

class GameScenePlaythroughTest : public KivTest::GameSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    int GoldStars() {
        int gold = 0;
        for (int i = 0; i < 3; ++i)
            gold += Scene()->IsHeaderStarGold(i) ? 1 : 0;
        return gold;
    }

    // Plays steps on the open level, by its buttons or by tapping a cell of each step's colour, checking
    // the header after each and that only the last wins, if wins; answers the seconds of play.
    double Play(const std::vector<int>& steps, bool byBoard, bool wins, const std::string& what) {
        GameScene* scene = Scene();
        GameLayer* board = scene->GetBoard();
        const int length = scene->GetPuzzle()->GetSolutionCount();
        for (size_t i = 0; i < steps.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            EXPECT_TRUE(scene->AreColorButtonsShown()) << what << ", before step " << n;
            if (byBoard)
                TapColorOnBoard(steps[i]);
            else
                Press(steps[i]);
            const bool won = board->IsCompleted();
            EXPECT_EQ(board->GetSteps(), n) << what;
            EXPECT_EQ(won, wins && i + 1 == steps.size()) << what << ", step " << n;
            EXPECT_EQ(scene->GetStepLabel()->GetText()->GetString(), StepText(n, length)) << what;
            // Gold stars: three until step L (kept by a win at L), then one fewer per step.
            const int lost = n < length ? 0 : n - length + (won ? 0 : 1);
            EXPECT_EQ(GoldStars(), std::max(0, 3 - lost)) << what << ", step " << n;
            if (::testing::Test::HasFailure()) return 0;
        }
        return board->GetElapsedTime();
    }

    void TapColorOnBoard(int color) {
        GameLayer* board = Scene()->GetBoard();
        for (int x = 0; x < board->GetWidth(); ++x)
            for (int y = 0; y < board->GetHeight(); ++y)
                if (board->GetCell(x, y) == color && board->CanMakeStepFromBoard(x, y)) {
                    TapCell(x, y);
                    return;
                }
        ADD_FAILURE() << "no cell of colour " << color << " joins the region";
    }

    // The tutorial explains the rules in a box half a second after the level can be played.
    void CloseTutorialBox() {
        Advance(1);
        ASSERT_TRUE(MainWindow::Shared()->IsPopupActive());
        TapAt(1, 1);
        Advance(1);
    }

    // Back to the home screen, through the win message when it is up.
    void Leave() {
        host->Back();
        Advance(1);
        if (Scene()) host->Back();
        Advance(1);
        ASSERT_EQ(Scene(), nullptr);
    }

    // A level whose solution can also be won in L + 1 and L + 2 steps.
    int FindLevelWithLongerWins(Package* pack, std::vector<int>* plus1, std::vector<int>* plus2) {
        for (int i = 0; i < pack->GetCount(); ++i) {
            Kiv::Ptr<Puzzle> level = pack->LoadPuzzle(i);
            *plus1 = KivTest::WinningSequence(level, level->GetSolutionCount() + 1);
            *plus2 = KivTest::WinningSequence(level, level->GetSolutionCount() + 2);
            if (!plus1->empty() && !plus2->empty()) return i;
        }
        return -1;
    }
};

TEST_P(GameScenePlaythroughTest, EveryLevelOfThePackIsWonThroughThePlayScreen) {
    ASSERT_TRUE(Launch(640, 960));
    Package* pack = Pack(GetParam());
    const std::string name = pack->GetName()->GetString();
    Config* config = Config::Shared();

    // One level runs out of steps: the buttons leave, and a tap on the board explains the limit.
    {
        const int number = pack->GetCount() - 1;
        GameScene* scene = Open(pack, number);
        const int length = scene->GetPuzzle()->GetSolutionCount();
        const std::vector<int> losing = KivTest::LosingSequence(scene->GetPuzzle(), length + 2);
        ASSERT_EQ(static_cast<int>(losing.size()), length + 2) << name;
        std::vector<int> first(losing.begin(), losing.end() - 1);
        Play(first, false, false, name + " losing");
        Press(losing.back());
        EXPECT_FALSE(scene->AreColorButtonsShown()) << name;
        EXPECT_EQ(GoldStars(), 0) << name;
        TapCell(scene->GetPuzzle()->GetSourceX(), scene->GetPuzzle()->GetSourceY());
        EXPECT_TRUE(MainWindow::Shared()->IsPopupActive()) << name << ": the step-limit message";
        EXPECT_EQ(scene->GetBoard()->GetSteps(), length + 2);
        Leave();
        EXPECT_EQ(pack->GetPuzzleStars(number), 0) << name;
    }

    // One level won in L + 2 steps, then in L + 1: one star, then two; no score, the times summed.
    std::vector<int> plus1, plus2;
    const int longer = FindLevelWithLongerWins(pack, &plus1, &plus2);
    ASSERT_GE(longer, 0) << name << ": no level can be won in L + 1 and L + 2 steps";
    int longerSeconds = 0;
    for (const std::vector<int>* steps : {&plus2, &plus1}) {
        if (Open(pack, longer)->IsTutorialMode()) CloseTutorialBox();
        const double seconds = Play(*steps, false, true, name + " longer win");
        const int stars = steps == &plus2 ? 1 : 2;
        EXPECT_EQ(pack->GetPuzzleStars(longer), stars) << name;
        longerSeconds += static_cast<int>(seconds);
        Kiv::Ptr<PuzzleSolveInfo> info = pack->GetPuzzleSolveInfo(longer);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->GetScore(), 0) << name << ": only a three-star win scores";
        EXPECT_EQ(info->GetTimeSec(), longerSeconds) << name;
        Leave();
    }
    EXPECT_EQ(config->GetTotalScores(), 0) << name;

    // Every level (a spread under the sanitizers) won with its solution.
    int totalScores = 0;
    int solved = 0;
    for (int number = 0; number < pack->GetCount(); ++number) {
        const bool last = number == pack->GetCount() - 1;
        if (number % LEVEL_STRIDE != 0 && number != longer && !last) continue;
        const std::string what = name + " #" + std::to_string(number + 1);
        GameScene* scene = Open(pack, number);
        ASSERT_NE(scene, nullptr) << what;
        if (scene->IsTutorialMode()) CloseTutorialBox();
        Puzzle* level = scene->GetPuzzle();
        const std::vector<int> solution(level->GetSolution()->begin(), level->GetSolution()->end());
        const double seconds = Play(solution, number == 2, true, what);
        ASSERT_TRUE(scene->GetBoard()->IsCompleted()) << what;

        const int score = ExpectedScore(Grade(pack, level), static_cast<int>(seconds), 3);
        ++solved;
        totalScores += score;
        EXPECT_EQ(pack->GetPuzzleStars(number), 3) << what;
        Kiv::Ptr<PuzzleSolveInfo> info = pack->GetPuzzleSolveInfo(number);
        ASSERT_NE(info, nullptr) << what;
        EXPECT_EQ(info->GetScore(), score) << what << " after " << seconds << " s";
        EXPECT_EQ(info->GetTimeSec(), static_cast<int>(seconds) + (number == longer ? longerSeconds : 0))
            << what;
        EXPECT_EQ(config->GetTotalScores(), totalScores) << what;
        EXPECT_EQ(pack->GetSolvedCount(), solved + (number < longer ? 1 : 0)) << what;
        EXPECT_EQ(config->GetCurGame(), nullptr) << what << ": a won level is not resumed";
        const bool complete = pack->GetSolvedCount() == pack->GetCount();
        EXPECT_EQ(config->GetReportPackage()->GetString(), complete ? name : "") << what;
        Leave();
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(pack->GetEarnedStarCount(), 3 * solved) << name;
}

INSTANTIATE_TEST_SUITE_P(Packs, GameScenePlaythroughTest, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Pack" + std::to_string(info.param);
                         });

}  // namespace
