// The options screen by keyboard alone: Tab reaches the two volume sliders and the colour symbols switch,
// Left and Right move a focused slider one step (heard and shown at once) and move the focus past a button,
// Enter flips the switch, and Tab then Enter on "OK" stores what was chosen. Golden pictures of the ring
// around a slider in two shapes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_FocusRing.h"
#include "KIV_KeyCodes.h"
#include "KIV_MainWindow.h"
#include "KIV_OptionScene.h"
#include "KIV_Slider.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::Config;
using Tintwell::OptionScene;

class OptionSceneKeysTest : public KivTest::OptionScreensTest {
protected:
    // Asked of the shared main window on each call, so it follows a new launch; call it only after
    // Launch.
    static FocusRing* Ring() { return Tintwell::MainWindow::Shared()->GetFocusRing(); }

    // The volume is stored and applied to the audio before the screen opens, so the sound slider
    // starts from a known place: 0.5 is position 5 of 10. The result may be null, which each test
    // checks.
    OptionScene* OpenOptions(double sound) {
        Config::Shared()->SetSoundVolume(sound);
        Tintwell::AppController::Shared()->ConfigureSound();
        return Open<OptionScene>();
    }
    // One frame follows the key, so its effect can be checked as soon as this returns.
    void Press(int key) {
        host->Key(key);
        host->Advance(1.0 / 60);
    }
    // Tab until the focus rests on the layer; false when a whole round of the screen's targets missed it.
    bool TabTo(Layer* layer) {
        // Twenty presses cover the screen's five targets several times over. Tab is pressed before
        // the first comparison, so a layer that already has the focus is found only after a full
        // round.
        for (int i = 0; i < 20; i++) {
            Press(KeyCodes::TAB);
            if (Ring()->GetFocusedLayer() == layer) return true;
        }
        return false;
    }
};

TEST_F(OptionSceneKeysTest, TabReachesBothVolumeSlidersAndTheSwitchInReadingOrderAndTheRingShowsThem) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.5);
    ASSERT_NE(options, nullptr);
    Slider* sound = options->GetSoundSlider()->GetSlider();
    Slider* music = options->GetMusicSlider()->GetSlider();
    Slider* symbols = options->GetSymbolsSwitch()->GetSlider();
    std::vector<Layer*> seen;
    // Six presses for five targets: the last must land on the first again. That first stop is not
    // named, only compared with the sixth.
    for (int i = 0; i < 6; i++) {
        Press(KeyCodes::TAB);
        seen.push_back(Ring()->GetFocusedLayer());
    }
    Clickable* ok = options->GetNavigationBar()->GetRightButton()->GetClickable();
    const std::vector<Layer*> ringRound = {seen[0], ok, sound, music, symbols, seen[0]};
    EXPECT_EQ(seen, ringRound) << "the bar's buttons, the sliders from the top, then round again";
    EXPECT_EQ(Ring()->GetFocused(), seen[0]);

    // The focus is back on the first target here, so one step backwards wraps to the last one, the
    // switch. SHIFT is combined with the key code as a bit.
    Press(KeyCodes::SHIFT | KeyCodes::TAB);
    EXPECT_EQ(Ring()->GetFocusedLayer(), symbols);
    // GetFocusedLayer reports whatever layer has the focus, while GetFocused reports only a
    // clickable and so is null on a slider, even with the ring shown.
    EXPECT_EQ(Ring()->GetFocused(), nullptr) << "a slider is no clickable";
    EXPECT_TRUE(Ring()->IsShown());
    Press(KeyCodes::UP);
    EXPECT_EQ(Ring()->GetFocusedLayer(), music) << "Up moves the focus away from a slider";
    Press(KeyCodes::DOWN);
    EXPECT_EQ(Ring()->GetFocusedLayer(), symbols);
    EXPECT_EQ(options->GetSymbolsSwitch()->GetPosition(), 0) << "moving the focus changes nothing";
}

TEST_F(OptionSceneKeysTest, RightAndLeftMoveTheFocusedSoundSliderOneStepHeardAndShown) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.5);
    ASSERT_NE(options, nullptr);
    SliderOption* sound = options->GetSoundSlider();
    ASSERT_TRUE(TabTo(sound->GetSlider()));
    // From position 5, Right gives 6 and "60%"; the two Lefts further down give 4 and "40%".
    Press(KeyCodes::RIGHT);
    EXPECT_EQ(sound->GetPosition(), 6);
    EXPECT_STREQ(sound->GetState()->GetChars(), "60%");
    EXPECT_NEAR(Audio::GetEffectsVolume(), 0.6, 1e-6) << "heard at once";
    EXPECT_EQ(Ring()->GetFocusedLayer(), sound->GetSlider()) << "the slider took the key";
    Press(KeyCodes::LEFT);
    Press(KeyCodes::LEFT);
    EXPECT_EQ(sound->GetPosition(), 4);
    EXPECT_STREQ(sound->GetState()->GetChars(), "40%");
    // The audio follows the slider at once, but the stored setting keeps its old value until OK.
    EXPECT_DOUBLE_EQ(Config::Shared()->GetSoundVolume(), 0.5) << "nothing is stored before OK";

    // Six presses take the slider from 4 to 10 and the other six change nothing. They must not
    // move the focus either, although Right does so on a button.
    for (int i = 0; i < 12; i++)
        Press(KeyCodes::RIGHT);
    EXPECT_EQ(sound->GetPosition(), 10) << "kept at the top";
    EXPECT_STREQ(sound->GetState()->GetChars(), "100%");
    EXPECT_EQ(Ring()->GetFocusedLayer(), sound->GetSlider()) << "the focus stays on a slider at its end";
}

TEST_F(OptionSceneKeysTest, LeftAndRightOnAButtonStillMoveTheFocus) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.5);
    ASSERT_NE(options, nullptr);
    Clickable* ok = options->GetNavigationBar()->GetRightButton()->GetClickable();
    ASSERT_TRUE(TabTo(ok));
    // The same two keys act by what has the focus: Right on the button moves on to the sound
    // slider, then Left lowers that slider from 5 to 4 instead of going back to the button.
    Press(KeyCodes::RIGHT);
    EXPECT_EQ(Ring()->GetFocusedLayer(), options->GetSoundSlider()->GetSlider());
    Press(KeyCodes::LEFT);
    EXPECT_EQ(options->GetSoundSlider()->GetPosition(), 4) << "the slider now takes Left";
    EXPECT_EQ(Ring()->GetFocusedLayer(), options->GetSoundSlider()->GetSlider());
}

TEST_F(OptionSceneKeysTest, EnterOnTheSwitchTurnsColourSymbolsOnAndOkByKeysStoresIt) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.5);
    ASSERT_NE(options, nullptr);
    SwitcherOption* symbols = options->GetSymbolsSwitch();
    ASSERT_EQ(symbols->GetPosition(), 0);
    ASSERT_TRUE(TabTo(symbols->GetSlider()));
    Press(KeyCodes::ENTER);
    EXPECT_EQ(symbols->GetPosition(), 1);
    EXPECT_STREQ(symbols->GetState()->GetChars(), "On");
    Press(KeyCodes::SPACE);
    EXPECT_STREQ(symbols->GetState()->GetChars(), "Off") << "Space flips it back";
    // The switch is left on, so that OK has a change to store; after the Space it would match the
    // setting already there.
    Press(KeyCodes::ENTER);
    EXPECT_FALSE(Config::Shared()->GetColorSymbols()) << "nothing changes before OK";

    ASSERT_TRUE(TabTo(options->GetNavigationBar()->GetRightButton()->GetClickable()));
    Press(KeyCodes::ENTER);
    // A second of game time lets the options screen close, so that the root screen is the one
    // shown.
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
    EXPECT_TRUE(Config::Shared()->GetColorSymbols());
    // The volume was not touched, so storing the switch must leave it as it was.
    EXPECT_DOUBLE_EQ(Config::Shared()->GetSoundVolume(), 0.5);
}

TEST_F(OptionSceneKeysTest, TheRingIsDrawnAroundTheFocusedSlider) {
    // Each size needs a launch of its own, so the fixture is torn down by hand at the end of each
    // pass. GoogleTest calls TearDown once more after the test, so it has to bear a second call;
    // if an assertion leaves the loop early, that last call does the cleaning up.
    for (auto [width, height] : {std::pair{640, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Launch(width, height);
        OptionScene* options = OpenOptions(0.5);
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(TabTo(options->GetSoundSlider()->GetSlider()));
        host->Advance(0.1);
        ExpectGoldenScreen("OptionSceneKeys-sound", width, height, "en");
        TearDown();
    }
}

}  // namespace
