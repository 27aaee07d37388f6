// The options screen in the running game: the sliders open at the stored volumes, a moved slider is heard at
// once, "OK" stores the volumes and back returns to the stored ones, and a pause or closing the window while
// the screen is open stores only what the player has confirmed. Golden pictures in two shapes and two
// languages.
#include <gtest/gtest.h>

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_OptionScene.h"
#include "OptionScreensFixture.h"

namespace {

using namespace Kiv;
using Tintwell::Config;
using Tintwell::OptionScene;

// The volumes as the settings storage holds them: what a pause or a restart keeps.
double StoredVolume(Str* key) {
    // Reads the storage itself, because Config's own getters could already give a value that no
    // pause has written yet.
    Storage* node = Device::GetStorage()->GetChildStorage(Config::CFG_CONFIG);
    // A missing node and a missing key both give -1. No volume is negative, so either one fails
    // the comparisons with an expected volume.
    return node ? node->GetDouble(key, -1) : -1;
}

// The step is the volume in tenths, rounded and then kept within 0 to 10. The table takes both
// sides of a half (0.35 gives 4, 0.349 gives 3) and a value beyond each end.
TEST(OptionSceneVolumeStep, RoundsHalvesAwayFromZeroAndKeepsWithinTheSteps) {
    struct Case {
        double volume;
        int step;
        const char* why;
    } cases[] = {
        {0.0, 0, "muted opens at Off"},
        {0.35, 4, "3.5 rounds away from zero"},
        {0.349, 3, "below the half"},
        {0.05, 1, "0.5 rounds up"},
        {1.0, 10, "full volume"},
        {1.4, 10, "above full is kept at the last step"},
        {-0.3, 0, "below zero is kept at Off"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionScene::VolumeStep(c.volume), c.step) << c.volume << ": " << c.why;
}

class OptionSceneTest : public KivTest::OptionScreensTest {
protected:
    // The volumes go into Config first, then the sound is configured and the menu music started,
    // and the screen opens last. The tests can so compare what is heard while a slider moves with
    // what was stored before.
    OptionScene* OpenOptions(double sound, double music) {
        Config::Shared()->SetSoundVolume(sound);
        Config::Shared()->SetMusicVolume(music);
        Tintwell::AppController::Shared()->ConfigureSound();
        Tintwell::AppController::Shared()->StartBackgroundMusic(Tintwell::AppConst::SOUND_BK_MENU);
        return Open<OptionScene>();
    }

    // Drags the row's thumb from where it is to the step, as a player does: the finger rests on the thumb
    // until the list hands the touch on, then moves.
    void DragTo(SliderOption* row, int step) {
        // The row and its slider count differently: the row's position is a step from 0 to 10, the
        // slider's own runs from 0 to 1. That is why the step is divided by ten below.
        Slider* slider = row->GetSlider();
        const double thumb = slider->GetThumbWidth();
        // The thumb's centre travels over the slider's width less one thumb, starting half a thumb
        // in. With a width of 200 and a thumb of 40, position 0 gives 20 / 200 = 0.1, position 0.5
        // gives 0.5 and position 1 gives 180 / 200 = 0.9.
        auto thumbCentre = [&](double position) {
            return (thumb / 2 + position * (slider->GetWidth() - thumb)) / slider->GetWidth();
        };
        float x, y, toX, toY;
        // The start is worked out from the slider's present position, so the drag grips the thumb
        // wherever an earlier drag or the opened volume left it.
        PointOn(slider, thumbCentre(slider->GetPosition()), 0.5, &x, &y);
        PointOn(slider, thumbCentre(step / 10.0), 0.5, &toX, &toY);
        host->TouchDown(x, y);
        host->Advance(0.3);
        // The way is covered in five moves of one frame each, at the height of the first touch, so
        // that the list sees a sideways drag and not a scroll.
        for (int i = 1; i <= 5; i++) {
            host->TouchMove(x + (toX - x) * i / 5, y);
            host->Advance(1.0 / 60);
        }
        host->TouchUp();
        host->Advance(0.1);
    }
};

TEST_F(OptionSceneTest, OpensAtTheStoredVolumes) {
    Launch(640, 960);
    // 0.35 lies between two steps and shows the rounding on the screen itself: 3.5 becomes step 4,
    // shown as "40%". The music at 0 covers the text that replaces a percentage.
    OptionScene* options = OpenOptions(0.35, 0.0);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetSoundSlider()->GetPosition(), 4);
    EXPECT_STREQ(options->GetSoundSlider()->GetState()->GetChars(), "40%");
    EXPECT_EQ(options->GetMusicSlider()->GetPosition(), 0);
    EXPECT_STREQ(options->GetMusicSlider()->GetState()->GetChars(), "Off");
}

TEST_F(OptionSceneTest, BackAfterAPauseLeavesTheStoredVolumesAndPlaysThemAgain) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.7, 0.6);
    ASSERT_NE(options, nullptr);
    DragTo(options->GetSoundSlider(), 2);
    DragTo(options->GetMusicSlider(), 0);
    EXPECT_EQ(options->GetSoundSlider()->GetPosition(), 2);
    EXPECT_EQ(options->GetMusicSlider()->GetPosition(), 0);
    EXPECT_STREQ(options->GetMusicSlider()->GetState()->GetChars(), "Off");
    // Only the audio has the new volume so far; the storage checks after the pause show that the
    // slider's value stays out of the settings.
    EXPECT_NEAR(Audio::GetEffectsVolume(), 0.2, 1e-6) << "heard at once";
    EXPECT_FALSE(Audio::IsBackgroundPlaying()) << "music off stops it at once";

    // The pause comes while the sliders stand at 2 and 0, the moment when a value not yet
    // confirmed could slip into the storage.
    host->Background();
    EXPECT_DOUBLE_EQ(StoredVolume(Config::CFG_SOUND_VOLUME), 0.7) << "the pause stores the opened volumes";
    EXPECT_DOUBLE_EQ(StoredVolume(Config::CFG_MUSIC_VOLUME), 0.6);
    host->Foreground();
    host->Advance(0.1);

    host->Back();
    host->Advance(1.0);
    // Makes sure that back has really left the screen; the volumes checked next would prove little
    // while it was still open.
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
    EXPECT_DOUBLE_EQ(Config::Shared()->GetSoundVolume(), 0.7);
    EXPECT_DOUBLE_EQ(Config::Shared()->GetMusicVolume(), 0.6);
    EXPECT_NEAR(Audio::GetEffectsVolume(), 0.7, 1e-6);
    EXPECT_NEAR(Audio::GetBackgroundVolume(), 0.6, 1e-6);
    EXPECT_TRUE(Audio::IsBackgroundPlaying()) << "the music resumes";
    // A second pause writes the settings once more, now after back, and must again find the opened
    // volumes.
    host->Background();
    EXPECT_DOUBLE_EQ(StoredVolume(Config::CFG_SOUND_VOLUME), 0.7);
    EXPECT_DOUBLE_EQ(StoredVolume(Config::CFG_MUSIC_VOLUME), 0.6);
}

TEST_F(OptionSceneTest, ClosingTheWindowOnTheScreenKeepsTheStoredVolumes) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.7, 0.6);
    ASSERT_NE(options, nullptr);
    DragTo(options->GetSoundSlider(), 2);
    DragTo(options->GetMusicSlider(), 0);
    // The game ends with the screen still open, without "OK" or back, so only what was stored
    // before the drags may come back.
    Restart(640, 960);
    EXPECT_DOUBLE_EQ(Config::Shared()->GetSoundVolume(), 0.7);
    EXPECT_DOUBLE_EQ(Config::Shared()->GetMusicVolume(), 0.6);
}

TEST_F(OptionSceneTest, OkAfterAPauseStoresTheSlidersVolumes) {
    Launch(640, 960);
    // Both volumes start at full, away from the steps dragged to, so the old and the new values
    // cannot be mistaken for each other.
    OptionScene* options = OpenOptions(1.0, 1.0);
    ASSERT_NE(options, nullptr);
    DragTo(options->GetSoundSlider(), 3);
    DragTo(options->GetMusicSlider(), 5);
    host->Background();
    // The pause before "OK" must still store the old volume; the new one is looked for only after
    // the tap.
    EXPECT_DOUBLE_EQ(StoredVolume(Config::CFG_SOUND_VOLUME), 1.0);
    host->Foreground();
    host->Advance(0.1);

    TapOn(options->GetNavigationBar()->GetRightButton());
    host->Advance(1.0);
    EXPECT_NE(dynamic_cast<KivTest::RootScreen*>(Shown()), nullptr);
    // Compared with a tolerance, since a volume made from a step of ten need not be the same
    // double as the literal 0.3.
    EXPECT_NEAR(Config::Shared()->GetSoundVolume(), 0.3, 1e-9);
    EXPECT_NEAR(Config::Shared()->GetMusicVolume(), 0.5, 1e-9);
    EXPECT_NEAR(StoredVolume(Config::CFG_SOUND_VOLUME), 0.3, 1e-9) << "stored at the next frame";
    EXPECT_NEAR(StoredVolume(Config::CFG_MUSIC_VOLUME), 0.5, 1e-9);
    EXPECT_NEAR(Audio::GetBackgroundVolume(), 0.5, 1e-6);
}

// Both sliders click when the finger lands on them; the sound slider also plays the sample when it lets go.
TEST_F(OptionSceneTest, LettingGoOfTheSoundSliderPlaysASample) {
    Launch(640, 960);
    OptionScene* options = OpenOptions(0.5, 0.5);
    ASSERT_NE(options, nullptr);
    // Counts over the whole log since the launch, so a single result says nothing about one drag.
    // The callers take the difference between two counts.
    auto buttonSounds = [&] {
        int n = 0;
        for (const std::string& call : host->Sounds())
            n += call.starts_with("PlayEffect") && call.find("button") != std::string::npos;
        return n;
    };
    int before = buttonSounds();
    // The music slider goes first and gives the number of clicks that any such drag makes. The
    // sound slider must then make exactly one more, the sample, whatever that number is.
    DragTo(options->GetMusicSlider(), 8);
    const int musicSounds = buttonSounds() - before;
    before = buttonSounds();
    DragTo(options->GetSoundSlider(), 8);
    EXPECT_EQ(buttonSounds() - before, musicSounds + 1);
    EXPECT_NEAR(Audio::GetEffectsVolume(), 0.8, 1e-6) << "the sample plays at the new volume";
}

// The smallest resolution class with the widest texts: the bar's buttons and title side by side within the
// window, and the rows' titles clear of their sliders.
TEST_F(OptionSceneTest, EveryLanguageFitsTheSmallestClass) {
    // Each language needs a launch of its own, as the texts are chosen when the game starts.
    for (const char* language : {"en", "fr", "de", "it", "ru", "es"}) {
        Launch(240, 360, language);
        OptionScene* options = OpenOptions(0.5, 0.5);
        ASSERT_NE(options, nullptr) << language;
        NavigationBar* bar = options->GetNavigationBar();
        Layer* title = bar->GetTitleLabel();
        // The text is centred in its label, so its left edge is found from the spare width and not
        // from the label's edge. A label at 50, 140 wide, with a text of 100 puts the text at 50 +
        // 40 / 2 = 70.
        const double titleLeft =
            title->GetLeft() + (title->GetWidth() - bar->GetTitleLabel()->GetContentWidth()) / 2;
        EXPECT_GE(bar->GetLeftButton()->GetLeft(), 0) << language;
        EXPECT_LE(bar->GetLeftButton()->GetRight(), titleLeft) << language;
        EXPECT_LE(titleLeft + bar->GetTitleLabel()->GetContentWidth(), bar->GetRightButton()->GetLeft())
            << language;
        EXPECT_LE(bar->GetRightButton()->GetRight(), 240) << language;
        for (SliderOption* row : {options->GetSoundSlider(), options->GetMusicSlider()})
            EXPECT_LT(row->GetTitleText()->GetRight(), row->GetSlider()->GetLeft()) << language;
        // Ends this game and removes its data folder before the next language starts. The test
        // framework calls TearDown once more after the last round, which does no harm because it
        // checks for a host first.
        TearDown();
    }
}

// One golden picture: the window's size and the language, which also make up the names of the test
// and of its picture.
struct Shot {
    int width;
    int height;
    const char* language;
};

class OptionSceneGolden : public OptionSceneTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(OptionSceneGolden, Looks) {
    const Shot shot = GetParam();
    Launch(shot.width, shot.height, shot.language);
    // The volumes show both kinds of row in one picture, one slider part of the way at "40%" and
    // one at "Off".
    ASSERT_NE(OpenOptions(0.35, 0.0), nullptr);
    ExpectGoldenScreen("OptionScene", shot.width, shot.height, shot.language);
}

INSTANTIATE_TEST_SUITE_P(PortraitLandscapeTwoLanguages, OptionSceneGolden,
                         ::testing::Values(Shot{640, 960, "en"}, Shot{960, 640, "en"}, Shot{640, 960, "fr"},
                                           Shot{960, 640, "fr"}),
                         [](const auto& info) {
                             // Gives names such as 640x960en. A parameterized test's name must be
                             // unique and may hold only letters, digits and underscores, so the
                             // parts are joined without a dash.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.language;
                         });

}  // namespace
