// The game's controller in the real program: save-and-flush requests are served once at the next frame,
// pause stores the shown screen's state and the settings, and the background music follows the rules of
// the remembered track and the music volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "KIV_AppConst.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_Device.h"
#include "KIV_SettingsFile.h"
#include "KIV_StorageKeys.h"
#include "MainWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using KivTest::PlainScreen;
using Tintwell::AppConst;
using Tintwell::Config;

// Exercises the controller through a running headless program and judges it by its traces: the
// settings file and its backup, the storage tree, the save counter of a plain screen and the
// host's log of sound calls. Saving is asked for in one frame and served in the next, while a
// pause saves at once, so the place of each clock step matters. The music test changes the volume
// in the configuration and then has the controller apply it, as the two are separate steps.
class AppControllerTest : public KivTest::MainWindowFixture {
protected:
    fs::path SettingsFile() const { return data / Kiv::SettingsFile::FILE_NAME; }
    fs::path Backup() const { return fs::path(SettingsFile().string() + Kiv::SettingsFile::BACKUP_SUFFIX); }

    int MusicCalls(const std::string& prefix) const {
        // Counts over the whole log since the host was made, so tests compare with an earlier
        // count rather than with zero.
        return static_cast<int>(
            std::count_if(host->Sounds().begin(), host->Sounds().end(),
                          [&](const std::string& call) { return call.starts_with(prefix); }));
    }

    // Start, and the save the home screen asks for when it first appears (a fresh start stores the store's
    // rating control) served, so that the test's own requests are the only ones.
    bool StartSettled(int width, int height) {
        if (!Start(width, height)) return false;
        host->Advance(1.0);
        return true;
    }
    static std::string Bytes(const fs::path& file) {
        // A file that cannot be opened gives an empty string, which is why the caller checks for
        // emptiness before relying on the bytes.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static double StoredSoundVolume() {
        Kiv::Ptr<Kiv::Str> config = Kiv::Str::Create(Tintwell::StorageKeys::CONFIG);
        Kiv::Ptr<Kiv::Str> key = Kiv::Str::Create(Tintwell::StorageKeys::SOUND_VOLUME);
        Kiv::Storage* node = Kiv::Device::GetStorage()->GetChildStorage(config);
        // The result is -1 when the node is missing, a value no volume set in these tests can
        // equal.
        return node ? node->GetDouble(key, -1) : -1;
    }
};

TEST_F(AppControllerTest, TwoRequestsInOneFrameGiveOneSaveAndOneFlushAtTheNextFrame) {
    if (!StartSettled(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    // Kept to count flushes later. After one flush the backup holds these bytes; after two it
    // would hold the file with volume 0.3 instead.
    const std::string lastWritten = Bytes(SettingsFile());
    ASSERT_FALSE(lastWritten.empty());
    PlainScreen* screen = Show<PlainScreen>();
    // With both files gone, finding them again proves that they were written after this point.
    fs::remove(SettingsFile());
    fs::remove(Backup());

    Config::Shared()->SetSoundVolume(0.3);
    // Two different entry points ask within the same frame, and the requests must merge into one.
    App()->SaveAppStateAndFlush();
    Config::Shared()->SaveAndFlush();
    EXPECT_TRUE(App()->IsFlushRequested());
    EXPECT_EQ(screen->saves, 0) << "nothing happens before the next frame";
    EXPECT_FALSE(fs::exists(SettingsFile()));

    host->Advance(FRAME);
    EXPECT_FALSE(App()->IsFlushRequested());
    EXPECT_EQ(screen->saves, 1);
    EXPECT_DOUBLE_EQ(StoredSoundVolume(), 0.3);
    EXPECT_TRUE(fs::exists(SettingsFile()));
    // Each flush writes the file written before it as the backup: the home screen's file means one flush.
    EXPECT_EQ(Bytes(Backup()), lastWritten);

    host->Advance(1.0);
    EXPECT_EQ(screen->saves, 1) << "a served request is not served again";
    App()->SaveAppStateAndFlush();
    host->Advance(FRAME);
    EXPECT_EQ(screen->saves, 2);
    // The backup now holds the first flush's file. This also shows that the comparison above would
    // have noticed a second flush.
    EXPECT_NE(Bytes(Backup()), lastWritten) << "the second flush is seen";
}

TEST_F(AppControllerTest, PauseStoresTheScreenAndTheSettingsAndForgetsTheWonLevel) {
    if (!StartSettled(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    PlainScreen* screen = Show<PlainScreen>();
    fs::remove(SettingsFile());
    App()->SetLevelCompleted();
    Config::Shared()->SetSoundVolume(0.7);

    // No frame is run between the changes and the pause, so the save counted below comes from the
    // pause itself and not from a served request.
    host->Background();
    EXPECT_EQ(screen->saves, 1);
    EXPECT_FALSE(App()->IsLevelCompleted());
    EXPECT_DOUBLE_EQ(StoredSoundVolume(), 0.7);
    EXPECT_TRUE(fs::exists(SettingsFile())) << "the framework writes the file at once on pause";

    host->Foreground();
    host->Advance(1.0);
    EXPECT_EQ(Window()->GetScene(), screen) << "the same screen after the resume";
}

TEST_F(AppControllerTest, TheMusicVolumeAndTheRememberedTrackDecideWhatPlays) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    ASSERT_NE(App()->GetBackgroundMusic(), nullptr) << "the home screen starts the menu music";
    EXPECT_TRUE(App()->GetBackgroundMusic()->Equals(AppConst::SOUND_BK_MENU));
    EXPECT_TRUE(Kiv::Audio::IsBackgroundPlaying());
    // The baseline for the checks that follow, since the start has already logged at least one
    // call.
    const int plays = MusicCalls("PlayMusic");
    ASSERT_GE(plays, 1);

    // A new string object with the track's text, so the controller has to compare contents and not
    // pointers.
    App()->StartBackgroundMusic(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("bk_menu")));
    EXPECT_EQ(MusicCalls("PlayMusic"), plays) << "the remembered track is not started again";

    Config::Shared()->SetMusicVolume(0);
    App()->ConfigureSound();
    EXPECT_FALSE(Kiv::Audio::IsBackgroundPlaying()) << "volume 0 stops the music";
    EXPECT_EQ(MusicCalls("PlayMusic"), plays);

    Config::Shared()->SetMusicVolume(0.5);
    EXPECT_FALSE(Kiv::Audio::IsBackgroundPlaying()) << "a volume alone starts nothing";
    App()->ConfigureSound();
    EXPECT_TRUE(Kiv::Audio::IsBackgroundPlaying());
    EXPECT_EQ(MusicCalls("PlayMusic"), plays + 1);
    // The last call in the log must begin with the play command, so nothing may follow it, not
    // even a stop.
    EXPECT_EQ(host->Sounds().back().find("PlayMusic"), 0u);
    EXPECT_NE(host->Sounds().back().find("bk_menu"), std::string::npos) << "the remembered track again";

    // Null both stops the music and clears the memory of the track. The volume is still 0.5, so
    // the silence after the next configuring is due to the missing track alone.
    App()->StartBackgroundMusic(nullptr);
    EXPECT_EQ(App()->GetBackgroundMusic(), nullptr);
    EXPECT_FALSE(Kiv::Audio::IsBackgroundPlaying());
    App()->ConfigureSound();
    EXPECT_FALSE(Kiv::Audio::IsBackgroundPlaying()) << "a forgotten track does not come back";

    Config::Shared()->SetMusicVolume(0);
    App()->ConfigureSound();
    // At volume 0 the track is stored without being played. Raising the volume and configuring
    // again then starts this track, which shows that it replaced the forgotten one.
    App()->StartBackgroundMusic(AppConst::SOUND_BK_GAME2);
    EXPECT_FALSE(Kiv::Audio::IsBackgroundPlaying()) << "a new track at volume 0 is only remembered";
    Config::Shared()->SetMusicVolume(1);
    App()->ConfigureSound();
    EXPECT_NE(host->Sounds().back().find("bk_game2"), std::string::npos);
}

}  // namespace
