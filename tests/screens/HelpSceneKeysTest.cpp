// The keys on the help screen: a row for each key of the game, each translated in every language, its two
// columns side by side within the panel even at the smallest class, and golden pictures of the list
// scrolled into view.
#include <gtest/gtest.h>

#include <string>

#include "KIV_Config.h"
#include "KIV_GameLayer.h"
#include "KIV_HelpScene.h"
#include "KIV_KeyList.h"
#include "KIV_Point.h"
#include "OptionScreensFixture.h"

namespace {

using Tintwell::HelpScene;
using Tintwell::KeyList;

// The row count is asserted before the loops run, because they index both the list and the array
// of English texts up to this number.
constexpr int KEY_ROWS = 9;

class HelpSceneKeysTest : public KivTest::OptionScreensTest {
protected:
    // Scrolls the help screen to its end, where the keys are.
    void ShowKeys(HelpScene* help) {
        // The scroller is found by its type: the cast gives null for each other layer, which is
        // skipped. A scroller goes to its largest vertical position, so the end of the list shows
        // whatever the screen size.
        for (int i = 0; i < help->GetLayerCount(); i++) {
            auto* scroller = dynamic_cast<Kiv::Scroller*>(help->GetLayerAt(i));
            if (scroller) scroller->SetScrollPos(0, scroller->GetMaxPosY());
        }
        host->Advance(0.5);
    }
    static double WindowX(Kiv::Layer* layer) {
        return Kiv::Ptr<Kiv::Point>(layer->GetOffsetFromParent(nullptr))->GetX();
    }
};

TEST_F(HelpSceneKeysTest, EveryLanguageListsEveryKeyInTwoColumnsWithinThePanel) {
    std::string english[KEY_ROWS];
    // English must come first: its pass fills the array that the later languages are compared
    // with. Against still empty strings, each non-empty text would count as translated.
    for (const char* language : {"en", "fr", "de", "it", "ru", "es"}) {
        Launch(320, 480, language);
        HelpScene* help = Open<HelpScene>();
        ASSERT_NE(help, nullptr) << language;
        KeyList* keys = help->GetKeyList();
        ASSERT_EQ(keys->GetRowCount(), KEY_ROWS) << language;
        int translated = 0;
        for (int row = 0; row < KEY_ROWS; ++row) {
            Kiv::MultiLabel* key = keys->GetKeyLabel(row);
            Kiv::MultiLabel* action = keys->GetActionLabel(row);
            const std::string text = action->GetText()->GetString();
            EXPECT_FALSE(text.empty()) << language << " row " << row;
            if (std::string(language) == "en") english[row] = text;
            // In the English pass the text was stored one line earlier, so the count stays 0
            // there.
            translated += text != english[row] ? 1 : 0;
            EXPECT_GT(key->GetWidth(), 0) << language << " row " << row;
            EXPECT_GE(WindowX(action), WindowX(key) + key->GetWidth()) << language << " row " << row;
            // Half a unit of slack allows for fractional positions at the right edge.
            EXPECT_LE(WindowX(action) + action->GetWidth(), WindowX(keys) + keys->GetWidth() + 0.5)
                << language << " row " << row;
        }
        if (std::string(language) != "en") {
            // Up to two rows may read the same as in English, so at least 7 of the 9 must differ.
            EXPECT_GE(translated, KEY_ROWS - 2) << language;
        }
        // Ends this language's run before the next launch. GoogleTest calls TearDown again after
        // the body, so it has to bear a second call with nothing launched in between.
        TearDown();
    }
}

TEST_F(HelpSceneKeysTest, TheDemonstrationBoardFollowsTheColourSymbolsSetting) {
    for (bool symbols : {false, true}) {
        Launch(640, 960);
        // Set before the screen opens, so the test covers only a setting read from then on. Trying
        // both values catches a board that ignores it.
        Tintwell::Config::Shared()->SetColorSymbols(symbols);
        HelpScene* help = Open<HelpScene>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->GetBoard()->IsSymbolsVisible(), symbols);
        TearDown();
    }
}

struct Shot {
    int width;
    int height;
    const char* language;
};

class HelpSceneKeysGolden : public HelpSceneKeysTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(HelpSceneKeysGolden, TheKeysScrolledIntoView) {
    const Shot shot = GetParam();
    Launch(shot.width, shot.height, shot.language);
    HelpScene* help = Open<HelpScene>();
    ASSERT_NE(help, nullptr);
    ShowKeys(help);
    ExpectGoldenScreen("HelpScene-keys", shot.width, shot.height, shot.language);
}

// Without a name generator GoogleTest numbers these three cases 0 to 2 in the order given.
INSTANTIATE_TEST_SUITE_P(TwoClassesTwoLanguages, HelpSceneKeysGolden,
                         ::testing::Values(Shot{640, 960, "en"}, Shot{320, 480, "de"}, Shot{960, 640, "fr"}));

}  // namespace
