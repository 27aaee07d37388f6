// The statistics screen after a few wins recorded as the play screen records them: earned stars, completed
// and started levels, best and total score. Golden pictures in two shapes and two languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KIV_LabelOption.h"
#include "KIV_Package.h"
#include "KIV_PackageManager.h"
#include "KIV_Puzzle.h"
#include "KIV_StatisticScene.h"
#include "KIV_WinScore.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::Package;
using Tintwell::PackageManager;
using Tintwell::Puzzle;
using Tintwell::StatisticScene;
using Tintwell::WinScore;

class StatisticSceneTest : public KivTest::OptionScreensTest {
protected:
    // Three wins in two packs (three stars twice, two stars once) and one level started. Answers the best and
    // the total of the recorded scores.
    void RecordWins(int* best, int* total) {
        // Pack and level count from zero, and extraSteps is added to the level's own solution
        // count. No extra steps earns three stars and one extra earns two, so the rows give 3, 2
        // and 3.
        struct Win {
            int pack;
            int level;
            int extraSteps;
            double seconds;
        } wins[] = {{0, 0, 0, 60.9}, {0, 1, 1, 20.0}, {1, 0, 0, 100.0}};
        *best = 0;
        *total = 0;
        for (const Win& win : wins) {
            Ptr<Puzzle> level = PackageManager::Shared()->GetPackage(win.pack)->LoadPuzzle(win.level);
            Ptr<WinScore> score =
                WinScore::Record(level, level->GetSolutionCount() + win.extraSteps, win.seconds, false);
            *best = std::max(*best, score->GetRecordedScore());
            *total += score->GetRecordedScore();
        }
        // This level is not among the wins, so it raises the started count to 4 while the
        // completed count stays at 3.
        PackageManager::Shared()->GetPackage(1)->SetPuzzleStarted(1);
    }

    // A row that is not a LabelOption answers an empty string. That equals none of the expected
    // numbers, so the test fails on the comparison instead of using a null pointer.
    static std::string Value(StatisticScene* scene, int row) {
        auto* label = dynamic_cast<LabelOption*>(scene->GetTotalsPane()->GetOption(row));
        return label ? label->GetText()->GetChars() : "";
    }
};

TEST_F(StatisticSceneTest, ShowsTheTotalsAfterAFewRecordedWins) {
    Launch(640, 960);
    int best = 0, total = 0;
    // The wins are recorded after the launch and before the screen opens, so the screen is built
    // with them already in place.
    RecordWins(&best, &total);
    // With a best score of 0 the score rows could not be told from those of a fresh player.
    ASSERT_GT(best, 0);
    StatisticScene* statistics = Open<StatisticScene>();
    ASSERT_NE(statistics, nullptr);
    // Asserted rather than expected, because the checks below read rows 0 to 4 by position.
    ASSERT_EQ(statistics->GetTotalsPane()->GetOptionCount(), 5) << "no game centre on the desktop";
    EXPECT_EQ(Value(statistics, 0), "8") << "earned stars: 3 + 2 + 3";
    EXPECT_EQ(Value(statistics, 1), "3") << "completed levels";
    EXPECT_EQ(Value(statistics, 2), "4") << "started levels count the solved ones";
    EXPECT_EQ(Value(statistics, 3), std::to_string(best));
    EXPECT_EQ(Value(statistics, 4), std::to_string(total));
}

TEST_F(StatisticSceneTest, AFreshPlayerHasNothingYet) {
    Launch(640, 960);
    StatisticScene* statistics = Open<StatisticScene>();
    ASSERT_NE(statistics, nullptr);
    for (int row = 0; row < 5; row++)
        EXPECT_EQ(Value(statistics, row), "0") << row;
}

struct Shot {
    int width;
    int height;
    const char* language;
};

// Takes over RecordWins, so the pictures show the same wins as the test of the numbers.
class StatisticSceneGolden : public StatisticSceneTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(StatisticSceneGolden, Looks) {
    const Shot shot = GetParam();
    Launch(shot.width, shot.height, shot.language);
    // The scores are not compared here, but RecordWins writes through both pointers without
    // checking them, so they must point to real integers.
    int best = 0, total = 0;
    RecordWins(&best, &total);
    ASSERT_NE(Open<StatisticScene>(), nullptr);
    ExpectGoldenScreen("StatisticScene", shot.width, shot.height, shot.language);
}

INSTANTIATE_TEST_SUITE_P(PortraitLandscapeTwoLanguages, StatisticSceneGolden,
                         ::testing::Values(Shot{640, 960, "en"}, Shot{960, 640, "en"}, Shot{640, 960, "ru"},
                                           Shot{960, 640, "ru"}),
                         [](const auto& info) {
                             // The language is part of the name because each shape runs twice:
                             // 640x960en and 640x960ru.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.language;
                         });

}  // namespace
