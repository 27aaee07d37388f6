// The pack list against a prepared progress: each pack's row text (sizes, difficulty, the star line with
// its truncated percentage) in English and French, the progress bars, the rows in table order under their
// pack's name, a tap opening the pack's level grid; drawn in portrait and landscape, compared with goldens.
#include <cmath>
#include <string>

#include "GoldenPicture.h"
#include "KIV_GameTexts.h"
#include "KIV_PackagesScene.h"
#include "KIV_PuzzleListScene.h"
#include "KIV_StyledText.h"
#include "PackSelectionFixture.h"

namespace {

using PackagesSceneTest = PackSelectionTest::Fixture;
using PackSelectionTest::Pack;
using PackSelectionTest::Solve;
using Tintwell::PackagesScene;

const char* const GOLDEN = "tests/screens/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr KivTest::Tolerance TOLERANCE{2, 1};

std::string TextOf(Tintwell::Package* package) {
    // The text is compared with its markup, so a changed tag or space shows up as well as a
    // changed number.
    return PackagesScene::FormatPackText(package)->GetString();
}

// 47 stars of the 144 of a pack of 48 levels: fifteen levels with three, one with two.
void Earn47Stars(Tintwell::Package* package) {
    // Fifteen levels with three stars make 45, and the two stars below bring the sum to 47.
    for (int level = 0; level < 15; ++level)
        Solve(package, level, 3);
    // Level 20 stands apart from the run of 0 to 14, so the sum must take in the whole pack and
    // not stop at the first unsolved level.
    Solve(package, 20, 2);
}

TEST_F(PackagesSceneTest, ARowNamesLevelsSizesAndDifficultyAndTruncatesThePercentageOfStars) {
    Launch(640, 960);
    Earn47Stars(Pack("LULA"));
    // One star of 144 is 0.69 %, which rounding would turn into 1 %.
    Solve(Pack("PRO"), 0, 1);
    struct Case {
        const char* pack;
        const char* text;
        const char* why;
    };
    // The percentage is cut off, not rounded: 47 / 144 is 32.64 %, where rounding would give 33.
    // The packs also differ in their ranges: equal ends are written once, as "6x6", and different
    // ones as "8x8...10x10".
    const Case cases[] = {
        {"LULA",
         "Levels:<space/>48<p>Size:<space/>6x6<p>Difficulty:<space/>Easy<p>"
         "<star/> 47/144<space/><space/><progress/> 32%",
         "one size and one grade; 32.6 % is shown as 32"},
        {"KASHAGAN",
         "Levels:<space/>48<p>Size:<space/>8x8...10x10<p>Difficulty:<space/>Easy...Hard<p>"
         "<star/> 0/144<space/><space/><progress/> 0%",
         "a range of sizes and grades"},
        {"PRO",
         "Levels:<space/>48<p>Size:<space/>8x8...10x10<p>Difficulty:<space/>Easy...Hard<p>"
         "<star/> 1/144<space/><space/><progress/> 0%",
         "0.69 % is no percent yet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(Pack(c.pack)), c.text) << c.pack << ": " << c.why;
}

TEST_F(PackagesSceneTest, FrenchSetsANoBreakSpaceBeforeEachLabelsColon) {
    Launch(640, 960, "fr");
    EXPECT_EQ(TextOf(Pack("HIBERNIA")),
              "Niveaux\u00a0:<space/>48<p>Taille\u00a0:<space/>8x8<p>Difficult\u00e9\u00a0:<space/>Moyenne<p>"
              "<star/> 0/144<space/><space/><progress/> 0%");
}

TEST_F(PackagesSceneTest, ListsEveryPackInTableOrderWithItsProgressAndOpensTheGridOfATappedRow) {
    Launch(640, 960);
    // The progress is prepared before the screen is made, so the rows find it when they are built.
    Earn47Stars(Pack("LULA"));
    PackagesScene* scene = ShowRoot<PackagesScene>();
    Settle();
    Tintwell::PackageManager* manager = Tintwell::PackageManager::Shared();
    // Checked with ASSERT, because the loop below asks for a row for each pack.
    ASSERT_EQ(scene->GetRows()->GetLayerCount(), manager->GetPackageCount());
    for (int i = 0; i < manager->GetPackageCount(); ++i) {
        Tintwell::ClickableListItemPane* row = scene->GetRow(i);
        EXPECT_EQ(row->GetId(), i);
        auto* title = dynamic_cast<Kiv::StyledText*>(row->GetHeader()->GetLayerAt(0));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->GetText()->Equals(manager->GetPackage(i)->GetDisplayName())) << i;
        // The bar is a third of the window's width, here 640 / 3 = 213.33.
        EXPECT_NEAR(scene->GetProgress(i)->GetWidth(), 640.0 / 3, 1e-9);
        // Only the first row has a margin above it.
        EXPECT_EQ(row->GetTopMargin(), i == 0 ? std::round(row->GetMinIndent()) : 0)
            << "rows one indent apart";
    }
    // The bar takes the exact share, 47 / 144 or about 0.326, while the row's text beside it shows
    // the truncated 32 %.
    EXPECT_DOUBLE_EQ(scene->GetProgress(0)->GetPosition(), 47.0 / 144);
    EXPECT_DOUBLE_EQ(scene->GetProgress(1)->GetPosition(), 0);
    EXPECT_GT(scene->GetScroller()->GetTop(), 0) << "the list starts below the bar";

    // The second row, in the middle of its panel.
    Tintwell::ClickableListItemPane* row = scene->GetRow(1);
    // With nullptr as the parent the offset is counted from the window, which is what the host's
    // Tap expects.
    Kiv::Ptr<Kiv::Point> at = row->GetOffsetFromParent(nullptr);
    host->Tap(static_cast<float>(at->GetX() + row->GetWidth() / 2),
              static_cast<float>(at->GetY() + row->GetHeight() * 0.6));
    Settle();
    // The tapped row hands its pack to the grid through this static member, so the member is
    // checked as well as the screen.
    EXPECT_EQ(Tintwell::PuzzleListScene::package.Get(), manager->GetPackage(1));
    auto* grid = dynamic_cast<Tintwell::PuzzleListScene*>(Shown());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetTileCount(), 48);
}

TEST_F(PackagesSceneTest, ThePackListMatchesItsGoldensInPortraitLandscapeAndFrench) {
    struct Shot {
        int width, height;
        const char* language;
        const char* name;
    };
    for (Shot s : {Shot{640, 960, "en", "PackagesScene-640x960.png"},
                   Shot{960, 640, "en", "PackagesScene-960x640.png"},
                   Shot{640, 960, "fr", "PackagesScene-fr-640x960.png"},
                   Shot{320, 480, "fr", "PackagesScene-fr-320x480.png"}}) {
        Launch(s.width, s.height, s.language);
        Earn47Stars(Pack("LULA"));
        // The stars go 1, 2, 3, 1 and so on over the 48 levels, sixteen of each, so this row shows
        // 96 of 144 with every level solved.
        for (int level = 0; level < 48; ++level)
            Solve(Pack("PEMBINA"), level, 1 + level % 3);
        // Three stars of 144 are 2.08 %, a bar that has barely begun.
        Solve(Pack("ATLANTIDA"), 0, 3);
        ShowRoot<PackagesScene>();
        Settle();
        KivTest::ExpectGolden(KivTest::Screenshot(s.name), GOLDEN, s.name, TOLERANCE);
        // The game is closed before the next picture, as each Launch makes a host of its own at
        // another size or language.
        host->Quit();
        host.reset();
    }
}

}  // namespace
