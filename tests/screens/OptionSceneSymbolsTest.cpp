// The colour symbols switch of the options screen: off until the player turns it on, "OK" stores it in the
// settings, back leaves the stored setting, and the next opening shows what was stored.
#include <gtest/gtest.h>

#include "KIV_Config.h"
#include "KIV_OptionScene.h"
#include "KIV_Slider.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::Config;
using Tintwell::OptionScene;

// The setting as the settings storage holds it; -1 while it holds none.
int StoredSymbols() {
    // The node is looked up afresh on each call, so the answer is what the storage holds at that
    // moment and not what Config keeps in memory.
    Storage* node = Device::GetStorage()->GetChildStorage(Config::CFG_CONFIG);
    // A missing node and a missing key both give -1, which keeps "nothing stored yet" apart from a
    // stored "off", which gives 0.
    if (!node || !node->ContainsBool(Config::CFG_COLOR_SYMBOLS)) return -1;
    return node->GetBool(Config::CFG_COLOR_SYMBOLS, false) ? 1 : 0;
}

class OptionSceneSymbolsTest : public KivTest::OptionScreensTest {
protected:
    // Drags the switch's thumb to its other end, as a player does.
    void Flip(SwitcherOption* row) {
        // PointOn takes fractions of the layer's size, so the thumb's width is turned into a
        // fraction of the slider. With a thumb of 40 on a slider of 100 the thumb is 0.4, and its
        // centre lies at 0.2 when off and at 0.8 when on.
        Slider* slider = row->GetSlider();
        const double thumb = slider->GetThumbWidth() / slider->GetWidth();
        const bool on = row->GetPosition() == 1;
        float x, y, toX, toY;
        PointOn(slider, on ? 1 - thumb / 2 : thumb / 2, 0.5, &x, &y);
        PointOn(slider, on ? thumb / 2 : 1 - thumb / 2, 0.5, &toX, &toY);
        host->TouchDown(x, y);
        // The finger has to rest before it moves, or the list around the row would still hold the
        // touch.
        host->Advance(0.3);
        for (int i = 1; i <= 5; i++) {
            host->TouchMove(x + (toX - x) * i / 5, y);
            host->Advance(1.0 / 60);
        }
        host->TouchUp();
        host->Advance(0.1);
    }
};

TEST_F(OptionSceneSymbolsTest, OkStoresTheSwitchAndTheNextOpeningShowsIt) {
    Launch(640, 960);
    OptionScene* options = Open<OptionScene>();
    ASSERT_NE(options, nullptr);
    SwitcherOption* row = options->GetSymbolsSwitch();
    EXPECT_STREQ(row->GetTitle()->GetChars(), "Colour symbols");
    EXPECT_EQ(row->GetPosition(), 0) << "off by default";
    EXPECT_STREQ(row->GetState()->GetChars(), "Off");

    Flip(row);
    ASSERT_EQ(row->GetPosition(), 1);
    EXPECT_STREQ(row->GetState()->GetChars(), "On");
    // Config must still give the old value here, otherwise leaving with back could not drop the
    // change.
    EXPECT_FALSE(Config::Shared()->GetColorSymbols()) << "nothing changes before OK";

    TapOn(options->GetNavigationBar()->GetRightButton());
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
    EXPECT_TRUE(Config::Shared()->GetColorSymbols());
    EXPECT_EQ(StoredSymbols(), 1);

    Restart(640, 960);
    EXPECT_TRUE(Config::Shared()->GetColorSymbols()) << "kept across a restart";
    // The old pointer belonged to the game that Restart closed, so the screen is opened anew
    // before the row is read.
    options = Open<OptionScene>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetSymbolsSwitch()->GetPosition(), 1);
    EXPECT_STREQ(options->GetSymbolsSwitch()->GetState()->GetChars(), "On");
}

TEST_F(OptionSceneSymbolsTest, BackLeavesTheStoredSetting) {
    Launch(640, 960);
    // The stored value is on, the opposite of the default. A screen that merely opened at the
    // default would then fail the last check.
    Config::Shared()->SetColorSymbols(true);
    OptionScene* options = Open<OptionScene>();
    ASSERT_NE(options, nullptr);
    Flip(options->GetSymbolsSwitch());
    ASSERT_EQ(options->GetSymbolsSwitch()->GetPosition(), 0);
    host->Back();
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
    EXPECT_TRUE(Config::Shared()->GetColorSymbols());
    options = Open<OptionScene>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetSymbolsSwitch()->GetPosition(), 1) << "the stored setting, not the abandoned one";
}

}  // namespace
