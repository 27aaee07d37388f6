// The controller's two news checks in the real program against a loopback server: with a news base both
// ask for their info file at start, and again on a resume once a check is due; without one nothing is asked
// and the HTTP client is never started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "KIV_Device.h"
#include "KIV_NewsDownloader.h"
#include "LoopbackServer.h"
#include "MainWindowFixture.h"
#include "vorra/Engine.h"

namespace {

using Kiv::NewsDownloader;

class AppControllerNewsTest : public KivTest::MainWindowFixture {
protected:
    void TearDown() override {
        MainWindowFixture::TearDown();
        Kiv::Device::SetTimeOffset(0);
    }

    bool Launch(const std::string& newsBase) {
        if (!std::filesystem::exists(KivTest::ShippedAssets() / "640x960.imglist")) return false;
        data = KivTest::FreshDataFolder("kiv-controller-news");
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options = KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data);
        options.newsBase = newsBase;
        EXPECT_TRUE(KivTest::LaunchKernel(*host, options));
        host->Advance(FRAME);
        return true;
    }

    // The info file of a check, as the downloader names it for the desktop's default store.
    std::string InfoPath(int mode) const {
        return "/gp_" + App()->GetNewsDownloader(mode)->GetName()->GetString() + ".inf";
    }

    // Frames until both checks have their answers, at most a few seconds of real time.
    void AwaitAnswers() {
        for (int i = 0; i < 500 && AnyDownloading(); i++) {
            host->Advance(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(AnyDownloading());
    }

    static bool AnyDownloading() {
        return App()->GetNewsDownloader(NewsDownloader::MODE_ALL_GAMES)->IsDownloading() ||
               App()->GetNewsDownloader(NewsDownloader::MODE_THIS_GAME)->IsDownloading();
    }

    KivTest::LoopbackServer server;
};

TEST_F(AppControllerNewsTest, WithANewsBaseBothChecksRunAtStartAndAgainOnAResumeWhenDue) {
    if (!Launch(server.Url("/"))) GTEST_SKIP() << "the resource folder is not assembled here";
    EXPECT_TRUE(AnyDownloading()) << "the checks start at initialisation";
    AwaitAnswers();
    const std::string all = InfoPath(NewsDownloader::MODE_ALL_GAMES);
    const std::string mine = InfoPath(NewsDownloader::MODE_THIS_GAME);
    EXPECT_NE(all, mine);
    EXPECT_EQ(server.Hits(all), 1);
    EXPECT_EQ(server.Hits(mine), 1);

    host->Background();
    host->Foreground();
    AwaitAnswers();
    EXPECT_EQ(server.Hits(all), 1) << "a check answered today is not due again";

    host->Background();
    Kiv::Device::SetTimeOffset(2 * 86400);
    host->Foreground();
    AwaitAnswers();
    EXPECT_EQ(server.Hits(all), 2);
    EXPECT_EQ(server.Hits(mine), 2);
}

TEST_F(AppControllerNewsTest, WithoutANewsBaseNothingIsAsked) {
    if (!Launch("")) GTEST_SKIP() << "the resource folder is not assembled here";
    ASSERT_NE(App()->GetNewsDownloader(NewsDownloader::MODE_ALL_GAMES), nullptr);
    EXPECT_FALSE(AnyDownloading());
    host->Background();
    Kiv::Device::SetTimeOffset(2 * 86400);
    host->Foreground();
    host->Advance(1.0);
    EXPECT_FALSE(AnyDownloading());
    EXPECT_EQ(server.Hits(InfoPath(NewsDownloader::MODE_ALL_GAMES)), 0);
    EXPECT_EQ(server.Hits(InfoPath(NewsDownloader::MODE_THIS_GAME)), 0);
    EXPECT_FALSE(vorra::Engine::Get().HasHttp()) << "the HTTP client is never started";
}

}  // namespace
