// The news path end to end over real HTTP: the engine's client behind PDHttpImpl, a loopback server
// serving files made by the news producer.
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "KIV_NewsWriter.h"
#include "KIV_PDHttpImpl.h"
#include "KIV_TextureImpl.h"
#include "LoopbackServer.h"
#include "OnlineTestSupport.h"
#include "vorra/Clock.h"
#include "vorra/Engine.h"

namespace OnlineTest {
namespace {

using Kiv::NewsDownloader;
using Tintwell::NewsSize;
using Tintwell::NewsWriter;

// In seconds, the unit of device->now and of the retry times.
constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Reads the file to its end; a file that cannot be opened gives an empty vector, not a failure
// here. The first test expects this picture to decode as 8 by 6.
std::vector<std::uint8_t> FixturePicture() {
    std::ifstream in(std::string(KIV_SOURCE_DIR) + "/tests/online/fixtures/picture.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NewsLoopbackTest : public OnlineFixture {
protected:
    // The base fixture has already installed its FakeHttp and a made-up news address. Both are
    // replaced here, so that requests leave through real sockets for the loopback server. The
    // downloader is made last, once the device, the engine and the HTTP layer are in place.
    void SetUp() override {
        OnlineFixture::SetUp();
        vorra::SetClock(&clock);
        vorra::EngineConfig config;
        config.headless = true;
        config.width = 64;
        config.height = 64;
        ASSERT_TRUE(engine().Init(config));
        engine().RunWithScene(&root);
        Kiv::PDHttp::Install(new Kiv::PDHttpImpl());
        bridge.newsBase = server.Url("/");
        news = MakeDownloader(NewsDownloader::MODE_ALL_GAMES);
    }
    // The downloader is let go first, so that the base's DeleteUnused no longer finds it in use.
    // The base also shuts PDHttp down while the engine, whose client it uses, is still up. The
    // clock is a member of this fixture and has to be unhooked before it is destroyed.
    void TearDown() override {
        news = nullptr;
        OnlineFixture::TearDown();
        engine().Shutdown();
        vorra::SetClock(nullptr);
    }
    static vorra::Engine& engine() { return vorra::Engine::Get(); }

    // Engine frames, with real time passing for the sockets, until the check is over or about 10 s.
    void FinishCheck() {
        // 2000 rounds of 5 ms make the 10 s. The manual clock is advanced in step with each sleep,
        // so engine time keeps pace with the sockets.
        for (int i = 0; i < 2000 && news->IsDownloading(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            clock.Advance(5000);
            engine().Tick();
        }
        ASSERT_FALSE(news->IsDownloading());
    }
    // A failed assertion in FinishCheck returns only from FinishCheck; the calling test runs on.
    void Check() {
        news->Download();
        FinishCheck();
    }
    // Both files come from one item, because the info file announces the id that the news file
    // must carry.
    void ServeItem(const Tintwell::NewsItem& item) {
        server.Serve("/gp_All.inf", {200, Text(NewsWriter::WriteInfo(item))});
        server.Serve("/gp_All.mdat", {200, Text(NewsWriter::WriteNews(item, NewsSize::Medium))});
    }

    vorra::ManualClock clock;
    // The engine gets only its address, so it has to live until TearDown has shut the engine down.
    vorra::Node root;
    KivTest::LoopbackServer server;
    Kiv::Ptr<NewsDownloader> news;
};

TEST_F(NewsLoopbackTest, AGoodItemIsDownloadedOnceVerifiedStoredAndNotFetchedAgain) {
    Tintwell::NewsItem item = RivetrunNews();
    item.pictures[static_cast<int>(NewsSize::Medium)] = FixturePicture();
    ServeItem(item);
    Check();
    EXPECT_EQ(server.Hits("/gp_All.inf"), 1);
    EXPECT_EQ(server.Hits("/gp_All.mdat"), 1);
    ASSERT_TRUE(news->IsNewsAvailable());
    // 7 is the id RivetrunNews gives when none is passed.
    EXPECT_EQ(news->GetLastNewsId(), 7);
    EXPECT_EQ(news->GetLastDownloadTime(), device->now);

    // The decoder is a global hook, set just while the picture is read and cleared again so that
    // it does not reach later tests.
    Kiv::Image::SetDecoder(&Kiv::TextureImpl::Decode);
    Kiv::Ptr<Kiv::NewsData> shown = news->GetNews();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetMessage()->GetString(), "Rivetrun is out!");
    ASSERT_NE(shown->GetPicture(), nullptr);
    EXPECT_EQ(shown->GetPicture()->GetWidth(), 8);
    EXPECT_EQ(shown->GetPicture()->GetHeight(), 6);
    Kiv::Image::SetDecoder(nullptr);

    news->Download();
    EXPECT_FALSE(news->IsDownloading()) << "not due again the same day";
    news->DeleteNews();
    // A day later the check is due again. The info file is fetched a second time, but it still
    // announces id 7, which was already shown, so the news file stays at one hit.
    device->now += DAY;
    Check();
    EXPECT_EQ(server.Hits("/gp_All.inf"), 2);
    EXPECT_EQ(server.Hits("/gp_All.mdat"), 1) << "the shown item is not fetched again";
    EXPECT_FALSE(news->IsNewsAvailable());
}

// Hostile or broken answers: each ends the check with its retry time (an hour or a day), and the
// downloader checks again once that time has passed. A refused link keeps the item, without a link.
TEST_F(NewsLoopbackTest, BrokenAnswersLeaveTheDownloaderRunningWithItsRetryTimes) {
    using KivTest::LoopbackAnswer;
    auto info = [](int id) { return LoopbackAnswer{200, Text(NewsWriter::WriteInfo(RivetrunNews(id)))}; };
    auto data = [](int id, std::function<void(Tintwell::NewsItem&)> change) {
        Tintwell::NewsItem item = RivetrunNews(id);
        change(item);
        return LoopbackAnswer{200, Text(NewsWriter::WriteNews(item, NewsSize::Medium))};
    };
    LoopbackAnswer stall;
    stall.stall = true;
    // The retry is counted in seconds from the check, and stored tells whether an item is
    // available afterwards. Rows with an empty data answer are meant to end at the info file. The
    // large body is 4194305 bytes, one more than 4 MiB. Each row that carries an item has an id of
    // its own, so none can be passed over as already shown.
    const struct {
        const char* why;
        LoopbackAnswer info;
        LoopbackAnswer data;
        int64_t retry;
        bool stored;
    } cases[] = {
        {"a garbage info file", {200, "<html>no news here</html>"}, {}, DAY, false},
        {"a body over 4 MiB", {200, std::string((4 << 20) + 1, 'n'), 0, false}, {}, HOUR, false},
        {"a server that stalls", stall, {}, HOUR, false},
        {"a 404 whose body is a good info file",
         {404, Text(NewsWriter::WriteInfo(RivetrunNews(13)))},
         {},
         DAY,
         false},
        {"a garbage news file", info(14), {200, std::string(300, '\x5a')}, DAY, false},
        {"a javascript: link", info(15),
         data(15,
              [](Tintwell::NewsItem& i) {
                  i.links = {{1, "javascript:alert(1)"}};
              }),
         DAY, true},
        {"a file: link", info(16),
         data(16,
              [](Tintwell::NewsItem& i) {
                  i.links = {{1, "file:///etc/passwd"}};
              }),
         DAY, true},
        {"a message that is not UTF-8", info(17),
         data(17,
              [](Tintwell::NewsItem& i) {
                  i.messages = {{1, "Rivetrun \xff\xfe"}};
              }),
         DAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        vorra::HttpClient::Limits limits;
        // One second for the stalling server lets its timeout fall well inside the 10 s of
        // FinishCheck; the other rows keep the normal limit.
        limits.timeoutSeconds = c.info.stall ? 1 : vorra::HttpClient::TIMEOUT_SECONDS;
        engine().Http().SetLimits(limits);
        server.Serve("/gp_All.inf", c.info);
        server.Serve("/gp_All.mdat", c.data);
        // Ten days is longer than either retry time, so the check is due whatever the row before
        // left behind.
        device->now += 10 * DAY;
        const int64_t checkedAt = device->now;
        Check();
        // A check is due one day after the last download time, so a shorter retry is kept by
        // setting that time back. For an hour it becomes checkedAt - 86400 + 3600, which is
        // checkedAt - 82800.
        EXPECT_EQ(news->GetLastDownloadTime() + DAY, checkedAt + c.retry);
        ASSERT_EQ(news->IsNewsAvailable(), c.stored);
        if (c.stored) {
            Kiv::Ptr<Kiv::NewsData> item = news->GetNews();
            ASSERT_NE(item, nullptr);
            // A refused link reads as an empty string, not as null.
            EXPECT_EQ(item->GetLink()->GetLength(), 0);
            news->DeleteNews();
        }
        const int before = server.Hits("/gp_All.inf");
        // One second early nothing may start; at the exact second the check must run.
        device->now = checkedAt + c.retry - 1;
        news->Download();
        EXPECT_FALSE(news->IsDownloading());
        device->now = checkedAt + c.retry;
        // A 404 ends the check at the info file. Hits add up over all rows, hence the comparison
        // with the count taken before.
        server.Serve("/gp_All.inf", {404, "none"});
        Check();
        EXPECT_EQ(server.Hits("/gp_All.inf"), before + 1) << "checks again when due";
    }
}

TEST_F(NewsLoopbackTest, ARefusedConnectionRetriesInAnHour) {
    bridge.newsBase = "http://127.0.0.1:" + std::to_string(KivTest::LoopbackServer::RefusedPort()) + "/";
    Check();
    // The same shift as in the table above: a day back and an hour forward.
    EXPECT_EQ(news->GetLastDownloadTime(), device->now - DAY + HOUR);
}

// Without a news base nothing is fetched, and the HTTP client (curl) is never even started.
TEST_F(NewsLoopbackTest, WithoutANewsBaseTheHttpClientIsNeverStarted) {
    bridge.newsBase.clear();
    // Both modes are tried, since either downloader could start the client.
    Kiv::Ptr<NewsDownloader> game = MakeDownloader(NewsDownloader::MODE_THIS_GAME);
    news->Download();
    game->Download();
    EXPECT_FALSE(news->IsDownloading() || game->IsDownloading());
    EXPECT_FALSE(engine().HasHttp());
}

// Once the application terminates, an answer still on its way is never handed to the downloader.
TEST_F(NewsLoopbackTest, AnswersArrivingAfterTerminationAreDropped) {
    ServeItem(RivetrunNews());
    server.Serve("/gp_All.inf", {200, Text(NewsWriter::WriteInfo(RivetrunNews())), 200});
    news->Download();
    ASSERT_TRUE(news->IsDownloading());
    // TearDown calls this again, so a second shutdown has to be harmless.
    Kiv::PDHttp::Shutdown();
    // Half a second of frames gives the late answer time to arrive and be dropped.
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clock.Advance(5000);
        engine().Tick();
    }
    // A handled info answer would have led to a request for the news file, and a finished check
    // would have set the download time.
    EXPECT_EQ(server.Hits("/gp_All.mdat"), 0);
    EXPECT_EQ(news->GetLastDownloadTime(), 0);
    EXPECT_FALSE(news->IsNewsAvailable());
}

}  // namespace
}  // namespace OnlineTest
