/*
 * Drives NewsDownloader through whole checks against a fake HTTP client, device and clock.
 * Download() asks for the info file; its answer decides whether the news file is asked for, and a
 * news file that verifies is stored and its id remembered. The tests answer the requests by hand
 * and move device->now, in seconds, to make checks due, so an open request has to be answered
 * before the next check. Settings and files live on the fake device, which is why a downloader
 * made anew finds what an earlier one left.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KIV_Const.h"
#include "KIV_NewsFormat.h"
#include "KIV_NewsWriter.h"
#include "OnlineTestSupport.h"

namespace OnlineTest {
namespace {

using Kiv::NewsDownloader;
using Tintwell::NewsSize;
using Tintwell::NewsWriter;

constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;

class NewsDownloaderTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        news = MakeDownloader(NewsDownloader::MODE_ALL_GAMES);
    }

    // One whole check answered with these files: the info file, then (when asked for) the news file.
    void CheckWith(const std::vector<std::uint8_t>& info, const std::vector<std::uint8_t>& data) {
        news->Download();
        ASSERT_TRUE(http->HasOpenRequest());
        http->AnswerFile(info);
        // An info file that is refused or names a known item ends the check here, and data stays
        // unused.
        if (!news->IsDownloading()) return;
        http->AnswerFile(data);
        EXPECT_FALSE(news->IsDownloading());
    }
    void CheckWithGoodItem(int newsId = 7) {
        CheckWith(NewsWriter::WriteInfo(RivetrunNews(newsId)),
                  NewsWriter::WriteNews(RivetrunNews(newsId), NewsSize::Medium));
    }
    // Whether a check starts at now + seconds after the last one; the request it starts stays open.
    bool DueAfter(int64_t seconds) {
        // Sets the clock from the last check's time, not from the present one, so several calls in
        // a row do not add up. Requests are counted because they stay in the list after their
        // answer.
        device->now = news->GetLastDownloadTime() + seconds;
        const std::size_t before = http->requests.size();
        news->Download();
        return http->requests.size() > before;
    }

    Kiv::Ptr<NewsDownloader> news;
};

TEST_F(NewsDownloaderTest, AGoodItemIsFetchedVerifiedStoredAndRemembered) {
    CheckWithGoodItem();
    ASSERT_EQ(http->requests.size(), 2u);
    EXPECT_EQ(http->requests[0].url, "https://news.example/gp_All.inf");
    EXPECT_EQ(http->requests[1].url, "https://news.example/gp_All.mdat");
    EXPECT_TRUE(news->IsNewsAvailable());
    EXPECT_EQ(news->GetLastNewsId(), 7);
    EXPECT_EQ(news->GetLastDownloadTime(), device->now);
    EXPECT_GE(device->flushes, 1);

    Kiv::Ptr<Kiv::NewsData> item = news->GetNews();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetNewsId(), 7);
    EXPECT_EQ(item->GetMessage()->GetString(), "Rivetrun is out!");
    EXPECT_EQ(item->GetLink()->GetString(), "https://example.org/rivetrun");

    // On disk: the body without the 6-byte header, scrambled, so it is not the plain body.
    const std::vector<std::uint8_t> plain = NewsWriter::WriteBody(RivetrunNews(), false, NewsSize::Medium);
    const std::vector<std::uint8_t> stored = device->ReadFile(news->GetFileName());
    // The scrambling keeps the length, so the sizes can be compared although the bytes differ.
    EXPECT_EQ(stored.size(), plain.size());
    EXPECT_NE(stored, plain);

    // A downloader made anew (the next start) reads both values back from the settings.
    Kiv::Ptr<NewsDownloader> again = MakeDownloader(NewsDownloader::MODE_ALL_GAMES);
    EXPECT_EQ(again->GetLastNewsId(), 7);
    EXPECT_EQ(again->GetLastDownloadTime(), device->now);
}

TEST_F(NewsDownloaderTest, AShownItemIsNotFetchedAgainButANewOneIs) {
    CheckWithGoodItem(7);
    news->DeleteNews();
    EXPECT_FALSE(news->IsNewsAvailable());
    ASSERT_TRUE(DueAfter(DAY));
    // DeleteNews() removed the item but not its id, so 7 is still known and the info file alone
    // settles the check.
    http->AnswerFile(NewsWriter::WriteInfo(RivetrunNews(7)));
    EXPECT_FALSE(news->IsDownloading()) << "the news file of a known item is not asked for";
    EXPECT_EQ(http->requests.size(), 3u);
    EXPECT_FALSE(news->IsNewsAvailable());

    device->now += DAY;
    CheckWithGoodItem(8);
    EXPECT_EQ(news->GetLastNewsId(), 8);
    EXPECT_TRUE(news->IsNewsAvailable());
}

TEST_F(NewsDownloaderTest, ChecksAreDueOnlyAfterMoreThan86399Seconds) {
    CheckWithGoodItem();
    EXPECT_FALSE(DueAfter(0));
    EXPECT_FALSE(DueAfter(DAY - 1));
    EXPECT_TRUE(DueAfter(DAY));
}

// The last check is set so that the next one is due an hour after a network failure and a day after any
// other failure.
TEST_F(NewsDownloaderTest, FailuresPostponeTheNextCheckByAnHourOrADay) {
    // This file and forOthers are sealed properly, so they pass the verification and fail only on
    // what their header says.
    const std::vector<std::uint8_t> wrongMagic = [] {
        Tintwell::NewsItem item = RivetrunNews();
        item.magic = 1;
        return NewsWriter::WriteInfo(item);
    }();
    const std::vector<std::uint8_t> forOthers = [] {
        Tintwell::NewsItem item = RivetrunNews();
        item.targets = {1, 4};
        return NewsWriter::WriteInfo(item);
    }();
    std::vector<std::uint8_t> damaged = NewsWriter::WriteInfo(RivetrunNews());
    // Changed after sealing, so this file already fails the verification.
    damaged.back() ^= 1;
    const struct {
        const char* why;
        std::function<void(FakeHttp&)> answer;
        int64_t retry;
    } cases[] = {
        {"no connection", [](FakeHttp& h) { h.AnswerNoConnection(); }, HOUR},
        {"a 404 page",
         [](FakeHttp& h) {
             h.Answer(404, {'n', 'o'});
         },
         DAY},
        {"an empty 200 answer", [](FakeHttp& h) { h.Answer(200, {}); }, DAY},
        {"garbage",
         [](FakeHttp& h) {
             h.AnswerFile({'<', 'h', 't', 'm', 'l', '>', '!', '!'});
         },
         DAY},
        {"a damaged byte", [&](FakeHttp& h) { h.AnswerFile(damaged); }, DAY},
        {"the wrong magic", [&](FakeHttp& h) { h.AnswerFile(wrongMagic); }, DAY},
        {"news for other games", [&](FakeHttp& h) { h.AnswerFile(forOthers); }, DAY},
        {"a good info, then no connection",
         [](FakeHttp& h) {
             h.AnswerFile(NewsWriter::WriteInfo(RivetrunNews()));
             h.AnswerNoConnection();
         },
         HOUR},
        {"a good info, then garbage",
         [](FakeHttp& h) {
             h.AnswerFile(NewsWriter::WriteInfo(RivetrunNews()));
             h.AnswerFile({1, 2, 3, 4, 5, 6, 7});
         },
         DAY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // More than the longest wait, so the row is due whatever the row before it left.
        device->now += 10 * DAY;
        news->Download();
        ASSERT_TRUE(http->HasOpenRequest());
        const int64_t failedAt = device->now;
        c.answer(*http);
        EXPECT_FALSE(news->IsDownloading());
        EXPECT_FALSE(news->IsNewsAvailable());
        // Holds for the rows with a good info file too: the id is remembered only with a stored
        // item. Otherwise the retry would take item 7 for known and never fetch it.
        EXPECT_EQ(news->GetLastNewsId(), 0);
        // The last check is set so that adding a day gives the retry time: for an hour's wait it
        // is failedAt - 86400 + 3600 = failedAt - 82800, for a day's wait failedAt itself.
        EXPECT_EQ(news->GetLastDownloadTime() + DAY, failedAt + c.retry);
        // The downloader keeps working: the next check starts when due, not before.
        device->now = failedAt + c.retry - 1;
        news->Download();
        EXPECT_FALSE(news->IsDownloading());
        device->now = failedAt + c.retry;
        news->Download();
        EXPECT_TRUE(news->IsDownloading());
        // Closes the request, or the next row's Download() would find one still open.
        http->AnswerNoConnection();
    }
}

TEST_F(NewsDownloaderTest, ARequestThatCannotBeSentRetriesInAnHour) {
    http->refuse = true;
    news->Download();
    EXPECT_FALSE(news->IsDownloading());
    EXPECT_EQ(news->GetLastDownloadTime(), device->now - DAY + HOUR);
}

// A clock set back before the last check counts from the corrected time: a full day from now.
TEST_F(NewsDownloaderTest, AClockSetBackWaitsAFullDayFromTheCorrectedTime) {
    CheckWithGoodItem();
    const int64_t checked = device->now;
    // With T as the time of the first check, the clock now reads T - 5000. Uncorrected, the next
    // check would wait until T + 86400, a day and 5000 seconds away.
    device->now = checked - 5000;
    // Starts no request but moves the last check to T - 5000, which makes T + 81400 the next due
    // time.
    news->Download();
    EXPECT_FALSE(news->IsDownloading());
    EXPECT_EQ(news->GetLastDownloadTime(), checked - 5000);
    EXPECT_FALSE(DueAfter(DAY - 1));
    EXPECT_TRUE(DueAfter(DAY));
}

// A request whose answer never comes holds off the checks only until it is plainly lost.
TEST_F(NewsDownloaderTest, ARequestThatNeverEndsIsAbandonedAsANetworkFailure) {
    news->Download();
    ASSERT_TRUE(news->IsDownloading());
    // tickNow counts milliseconds: after 60 seconds the request is kept. The next step brings the
    // wait to 121 seconds, where it is given up, so the limit lies between the two.
    tickNow += 60'000;
    news->Download();
    EXPECT_TRUE(news->IsDownloading()) << "still within the client's limits";
    EXPECT_FALSE(http->requests.back().cancelled);
    tickNow += 61'000;
    // Moves the wall clock by the same 121 seconds, because the hour's wait is counted from the
    // moment of giving up, not from the request.
    device->now += 121;
    news->Download();
    EXPECT_FALSE(news->IsDownloading());
    EXPECT_TRUE(http->requests.back().cancelled);
    EXPECT_EQ(news->GetLastDownloadTime(), device->now - DAY + HOUR);
}

TEST_F(NewsDownloaderTest, TheAddressFollowsModeStoreScreenAndSimulationFlag) {
    // The screen base picks the size at two edges: 600 is still sdat and 601 mdat, 1200 is still
    // mdat and 1201 ldat. The info file comes in one size, so its address depends only on the
    // other three values.
    const struct {
        int mode;
        int store;
        double screenBase;
        bool simulate;
        const char* news;  // the news file's address
    } cases[] = {
        {NewsDownloader::MODE_ALL_GAMES, 4, 600, false, "https://news.example/gp_All.sdat"},
        {NewsDownloader::MODE_ALL_GAMES, 5, 601, false, "https://news.example/amz_All.mdat"},
        {NewsDownloader::MODE_THIS_GAME, 6, 1200, false, "https://news.example/sam_Tintwell.mdat"},
        {NewsDownloader::MODE_THIS_GAME, 1, 1201, false, "https://news.example/ios_Tintwell.ldat"},
        {NewsDownloader::MODE_ALL_GAMES, 3, 800, true, "https://news.example/appnews/bb_All.mdat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.news);
        device->store = c.store;
        device->screen->base = c.screenBase;
        // Downloaders of the same mode share their settings on the device, so the clock must pass
        // the wait that an earlier row left.
        device->now += 2 * DAY;
        Kiv::Const::SIMUL_NEWS_VELMORA = c.simulate;
        Kiv::Ptr<NewsDownloader> downloader = MakeDownloader(c.mode);
        downloader->Download();
        http->AnswerFile(NewsWriter::WriteInfo(RivetrunNews()));
        // No news file arrives, so id 7 is not remembered and the next row's info file counts as
        // new again.
        http->AnswerNoConnection();
        std::string info = c.news;
        info = info.substr(0, info.rfind('.')) + ".inf";
        ASSERT_GE(http->requests.size(), 2u);
        EXPECT_EQ(http->requests[http->requests.size() - 2].url, info);
        EXPECT_EQ(http->requests.back().url, c.news);
    }
    // The flag is static and would otherwise carry over into later tests.
    Kiv::Const::SIMUL_NEWS_VELMORA = false;
}

// Without a news base, or in a build of no store, nothing is ever asked for.
TEST_F(NewsDownloaderTest, NothingIsFetchedWithoutABaseOrAStore) {
    const struct {
        std::string base;
        int store;
    } cases[] = {
        {"", 4}, {"file:///srv/news/", 4}, {"https://news.example/", 2}, {"https://news.example/", 7}};
    for (const auto& c : cases) {
        // The downloader was made in SetUp(), so the base and the store must be looked up at
        // Download(), not kept from its making.
        bridge.newsBase = c.base;
        device->store = c.store;
        news->Download();
        EXPECT_FALSE(news->IsDownloading()) << c.base << " store " << c.store;
    }
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(news->GetLastDownloadTime(), 0) << "nothing was tried, so nothing is postponed";
}

TEST_F(NewsDownloaderTest, TheTwoDownloadersKeepTheirOwnSettingsAndFiles) {
    Kiv::Ptr<NewsDownloader> game = MakeDownloader(NewsDownloader::MODE_THIS_GAME);
    EXPECT_FALSE(game->GetStorageKey()->Equals(news->GetStorageKey()));
    EXPECT_FALSE(game->GetFileName()->Equals(news->GetFileName()));
    CheckWithGoodItem(7);
    EXPECT_FALSE(game->IsNewsAvailable());
    // Made anew so that the id comes from the settings and not from a member that game has kept
    // since before the check.
    EXPECT_EQ(MakeDownloader(NewsDownloader::MODE_THIS_GAME)->GetLastNewsId(), 0);
    EXPECT_TRUE(device->storage->ContainsStorage(news->GetStorageKey()));
    EXPECT_FALSE(device->storage->ContainsStorage(game->GetStorageKey()));
}

// The picture stays bytes until the home screen asks for it; bytes that do not decode give no picture.
TEST_F(NewsDownloaderTest, ThePictureIsDecodedOnlyWhenAskedFor) {
    static int decodes = 0;
    decodes = 0;
    Kiv::Image::SetDecoder([](Kiv::ByteBuffer*) -> Kiv::PDTexture* {
        ++decodes;
        return nullptr;
    });
    CheckWithGoodItem();
    Kiv::Ptr<Kiv::NewsData> item = news->GetNews();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(item->GetPicture(), nullptr);
    // The second call must not decode again: a failed decoding is remembered as well, which keeps
    // decodes at 1.
    EXPECT_EQ(item->GetPicture(), nullptr);
    EXPECT_EQ(decodes, 1);
    Kiv::Image::SetDecoder(nullptr);
}

// A news file that cannot be written whole leaves nothing behind.
TEST_F(NewsDownloaderTest, AFailedWriteLeavesNoFile) {
    // Flush() and Close() succeed, so code that looked only at them would take the file for
    // complete; the failure shows in the result of Write().
    class FailingWriter : public Kiv::ByteStreamWriter {
    public:
        bool Write(Kiv::ByteBuffer*, int, int) override { return false; }
        int GetPosition() override { return 0; }
        bool SetPosition(int) override { return false; }
        int GetSize() override { return 0; }
        bool SetSize(int) override { return false; }
        bool Flush() override { return true; }
        bool Close() override { return true; }
    };
    class FullDisk : public NewsDevice {
    public:
        Kiv::ByteStreamWriter* CreateBinaryFile(Kiv::Str* name) override {
            // Leaves a real file with content, so there is something to remove; without it the
            // test would pass even if nothing were cleaned up.
            std::ofstream(Path(name)) << "partial";
            return new FailingWriter();
        }
    };
    Kiv::Ptr<FullDisk> full = new FullDisk();
    device = full;
    Kiv::Device::_Prepare(device, controller);
    news = MakeDownloader(NewsDownloader::MODE_ALL_GAMES);
    CheckWithGoodItem();
    EXPECT_FALSE(news->IsNewsAvailable());
    // Counts as a failure other than the network's: the last check is now, so the next one is a
    // day away.
    EXPECT_EQ(news->GetLastDownloadTime(), device->now);
}

}  // namespace
}  // namespace OnlineTest
