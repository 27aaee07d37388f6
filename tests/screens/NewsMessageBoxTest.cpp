// The news path of the real game end to end: a loopback server serves files made by the news producer
// (tools/news), the game checks at start and on resume, and the home screen offers the stored item once a
// day under its arrow and shows it in the news box. Broken and hostile answers leave the game running with
// the downloader's retry times.
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "GoldenPicture.h"
#include "HomeScreenSupport.h"
#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "KIV_MarkupLabel.h"
#include "KIV_NewsDescription.h"
#include "KIV_NewsMessageBox.h"
#include "KIV_NewsWriter.h"
#include "LoopbackServer.h"
#include "vorra/Engine.h"

namespace {

using Kiv::NewsDownloader;
using KivTest::LoopbackAnswer;
using Tintwell::NewsItem;
using Tintwell::NewsSize;
using Tintwell::NewsWriter;

const char* const GOLDEN = "tests/screens/golden";
constexpr KivTest::Tolerance TOLERANCE{2, 1};
constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

const char* const DESCRIPTION = R"(# Rivetrun is out: news for every game of the maker
audience all
stores gp
subject Rivetrun
id 7
message en Rivetrun is out: bolt the girders before the tide comes in!
message de Rivetrun ist da: verschraube die Träger, bevor die Flut kommt!
link en https://example.org/rivetrun
picture rivetrun.png
)";

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The item of the description above, as the publisher's tool reads it.
NewsItem Rivetrun() {
    Tintwell::NewsDescription description;
    std::string error;
    const std::string fixtures = std::string(KIV_SOURCE_DIR) + "/tests/screens/fixtures";
    EXPECT_TRUE(Tintwell::NewsDescriptionReader::Read(DESCRIPTION, fixtures, &description, &error)) << error;
    return description.item;
}

LoopbackAnswer Info(const NewsItem& item) {
    return {200, Text(NewsWriter::WriteInfo(item))};
}

LoopbackAnswer News(const NewsItem& item) {
    return {200, Text(NewsWriter::WriteNews(item, NewsSize::Medium))};
}

class NewsMessageBoxTest : public HomeScreenTest {
protected:
    void TearDown() override {
        HomeScreenTest::TearDown();
        vorra::Engine::Get().Http().SetLimits(vorra::HttpClient::Limits());
    }

    // The game on the loopback server's news, through its first checks to the home screen.
    void LaunchWithNews(long timeoutSeconds = vorra::HttpClient::TIMEOUT_SECONDS) {
        Launch(640, 960, [this](Tintwell::HostOptions& options) { options.newsBase = server.Url("/"); });
        vorra::HttpClient::Limits limits;
        limits.timeoutSeconds = timeoutSeconds;
        vorra::Engine::Get().Http().SetLimits(limits);
        FinishChecks();
        ReachHome();
    }
    // Frames, with real time passing for the sockets, until both checks are over (at most about 10 s).
    void FinishChecks() {
        // The downloaders are made by the loading screen's first step.
        auto busy = [] {
            return Downloader() == nullptr || Downloader()->IsDownloading() || ThisGame()->IsDownloading();
        };
        for (int i = 0; i < 600 && busy(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            host->Advance(1.0 / 60);
        }
        ASSERT_FALSE(busy());
    }
    // Back from the background: the checks run again when due.
    void Resume() {
        host->Background();
        host->Foreground();
        FinishChecks();
        Settle();
    }
    static NewsDownloader* Downloader() {
        return App() ? App()->GetNewsDownloader(NewsDownloader::MODE_ALL_GAMES) : nullptr;
    }
    static NewsDownloader* ThisGame() { return App()->GetNewsDownloader(NewsDownloader::MODE_THIS_GAME); }
    static Tintwell::NewsMessageBox* Box() {
        return dynamic_cast<Tintwell::NewsMessageBox*>(Tintwell::MainWindow::Shared()->GetPopup());
    }
    // A day has passed since the last reminder.
    static void MakeReminderDue() {
        Settings()->SetLastNewsRemindMsg(Kiv::Device::GetTimeSecUTC() - 2 * DAY);
    }
    void OpenBox() {
        ASSERT_NE(Home()->GetNewsArrow(), nullptr);
        TapOn(Home()->GetNewsArrow());
        Settle();
        ASSERT_NE(Box(), nullptr);
    }
    void TapButton(int index) {
        TapOn(Box()->GetItem(index)->button);
        Settle();
    }
    void Serve(const LoopbackAnswer& info, const LoopbackAnswer& news) {
        server.Serve("/gp_All.inf", info);
        server.Serve("/gp_All.mdat", news);
    }

    KivTest::LoopbackServer server;
};

// Downloaded once at start, verified and stored; offered only once a day has passed since the last
// reminder; shown with its picture; Get It Now! opens the link and deletes the item, which is never fetched
// again.
TEST_F(NewsMessageBoxTest, AGoodItemIsFetchedOnceShownOnceAndNotFetchedAgain) {
    Serve(Info(Rivetrun()), News(Rivetrun()));
    LaunchWithNews();
    EXPECT_EQ(server.Hits("/gp_All.inf"), 1);
    EXPECT_EQ(server.Hits("/gp_All.mdat"), 1);
    ASSERT_TRUE(Downloader()->IsNewsAvailable());
    EXPECT_EQ(Downloader()->GetLastNewsId(), 7);
    EXPECT_EQ(Home()->GetNewsArrow(), nullptr) << "a fresh start waits a day before the first notice";

    MakeReminderDue();
    ShowHomeAgain();
    OpenBox();
    EXPECT_EQ(Home()->GetNewsSource(), NewsDownloader::MODE_ALL_GAMES);
    EXPECT_EQ(Home()->GetNews()->GetMessage()->GetString(),
              "Rivetrun is out: bolt the girders before the tide comes in!");
    ASSERT_EQ(Box()->GetButtonCount(), 3);
    EXPECT_EQ(Box()->GetItem(0)->button->GetText()->GetString(), "Get It Now!");
    EXPECT_EQ(Box()->GetItem(1)->button->GetText()->GetString(), "Remind Me Later");
    EXPECT_EQ(Box()->GetItem(2)->button->GetText()->GetString(), "No, Thanks");
    EXPECT_DOUBLE_EQ(Box()->GetPanel()->GetTop(), 0) << "the box hangs from the top edge";
    KivTest::ExpectGolden(KivTest::Screenshot("NewsMessageBox-640x960.png"), GOLDEN,
                          "NewsMessageBox-640x960.png", TOLERANCE);

    TapButton(0);
    EXPECT_EQ(Box(), nullptr);
    ASSERT_EQ(host->OpenedUrls().size(), 1u);
    EXPECT_EQ(host->OpenedUrls()[0], "https://example.org/rivetrun");
    EXPECT_FALSE(Downloader()->IsNewsAvailable());
    MakeReminderDue();
    ShowHomeAgain();
    EXPECT_EQ(Home()->GetNewsArrow(), nullptr) << "shown once";

    host->Clock().SetUtc(Kiv::Device::GetTimeSecUTC() + DAY);
    Resume();
    EXPECT_EQ(server.Hits("/gp_All.inf"), 2) << "checked again a day later";
    EXPECT_EQ(server.Hits("/gp_All.mdat"), 1) << "the shown item is not fetched again";
    EXPECT_FALSE(Downloader()->IsNewsAvailable());
}

// A touch beside the arrow, within half its width, opens the news; Remind Me Later keeps the item and
// hides the arrow for a day; No, Thanks deletes it.
TEST_F(NewsMessageBoxTest, RemindMeLaterPostponesTheSameItemByADayAndNoThanksDeletesIt) {
    Serve(Info(Rivetrun()), News(Rivetrun()));
    LaunchWithNews();
    MakeReminderDue();
    ShowHomeAgain();
    Kiv::Sprite* arrow = Home()->GetNewsArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_GE(arrow->GetCenterY(), 0) << "half above the top edge, bobbing down by a fifth of its width";
    EXPECT_LE(arrow->GetCenterY(), arrow->GetWidth() / 5 + 1e-9);
    EXPECT_DOUBLE_EQ(arrow->GetCenterX(), Home()->GetWidth() / 2);
    host->Tap(static_cast<float>(arrow->GetRight() + 0.45 * arrow->GetWidth()), 2);
    Settle();
    ASSERT_NE(Box(), nullptr) << "just beside the arrow";

    TapButton(1);
    const int64_t reminded = Settings()->GetLastNewsRemindMsg();
    EXPECT_NEAR(static_cast<double>(reminded), static_cast<double>(Kiv::Device::GetTimeSecUTC()), 3);
    EXPECT_TRUE(Downloader()->IsNewsAvailable());
    ShowHomeAgain();
    EXPECT_EQ(Home()->GetNewsArrow(), nullptr) << "not again the same day";
    host->Clock().SetUtc(reminded + DAY - 10);
    ShowHomeAgain();
    EXPECT_EQ(Home()->GetNewsArrow(), nullptr);
    host->Clock().SetUtc(reminded + DAY);
    ShowHomeAgain();
    OpenBox();
    EXPECT_EQ(Home()->GetNews()->GetNewsId(), 7) << "the same item again";

    TapButton(2);
    EXPECT_FALSE(Downloader()->IsNewsAvailable());
    EXPECT_EQ(host->OpenedUrls().size(), 0u);
}

// A stored item that no longer reads (its file damaged on disk) is deleted when the arrow is tapped; no box
// opens and the game runs on.
TEST_F(NewsMessageBoxTest, AStoredItemThatNoLongerReadsIsDeletedWhenTheArrowIsTapped) {
    Serve(Info(Rivetrun()), News(Rivetrun()));
    LaunchWithNews();
    const std::filesystem::path file = data / Downloader()->GetFileName()->GetString();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
    MakeReminderDue();
    ShowHomeAgain();
    ASSERT_NE(Home()->GetNewsArrow(), nullptr) << "the file is there";
    TapOn(Home()->GetNewsArrow());
    Settle();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Home()->GetNews(), nullptr);
    EXPECT_FALSE(Downloader()->IsNewsAvailable());
    EXPECT_FALSE(host->HasEnded());
    ShowHomeAgain();
    EXPECT_EQ(Home()->GetNewsArrow(), nullptr);
}

// Quitting while a check is on its way: its answer is never handed to the game, not even as a failure, so
// nothing is recorded for it and the next start checks again at once.
TEST_F(NewsMessageBoxTest, QuittingWithACheckOnItsWayRecordsNothingAndTheNextStartChecksAgain) {
    Serve({200, Text(NewsWriter::WriteInfo(Rivetrun())), 500}, News(Rivetrun()));
    Launch(640, 960, [this](Tintwell::HostOptions& options) { options.newsBase = server.Url("/"); });
    for (int i = 0; i < 300 && (Downloader() == nullptr || !Downloader()->IsDownloading()); ++i)
        host->Advance(1.0 / 60);
    ASSERT_TRUE(Downloader()->IsDownloading());
    host->Quit();
    host.reset();

    host = std::make_unique<Tintwell::HeadlessHost>();
    Tintwell::HostOptions options = KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data);
    options.newsBase = server.Url("/");
    ASSERT_TRUE(KivTest::LaunchKernel(*host, options));
    for (int i = 0; i < 300 && Downloader() == nullptr; ++i)
        host->Advance(1.0 / 60);
    ASSERT_NE(Downloader(), nullptr);
    EXPECT_EQ(Downloader()->GetLastDownloadTime(), 0) << "nothing recorded for the dropped answer";
    FinishChecks();
    EXPECT_TRUE(Downloader()->IsNewsAvailable());
    EXPECT_EQ(Downloader()->GetLastNewsId(), 7);
}

// Turned to landscape while the arrow bobs, the arrow bobs on at the middle of the new top edge.
TEST_F(NewsMessageBoxTest, TheArrowKeepsToTheMiddleOfTheTopEdgeWhenTheScreenTurns) {
    Serve(Info(Rivetrun()), News(Rivetrun()));
    LaunchWithNews();
    MakeReminderDue();
    ShowHomeAgain();
    ASSERT_NE(Home()->GetNewsArrow(), nullptr);
    Kiv::kernelApp->SetOrientation(3);
    for (int i = 0; i < 5; ++i) {
        host->Advance(0.37);
        Kiv::Sprite* arrow = Home()->GetNewsArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_DOUBLE_EQ(arrow->GetCenterX(), Home()->GetWidth() / 2);
        EXPECT_GE(arrow->GetCenterY(), 0);
        EXPECT_LE(arrow->GetCenterY(), arrow->GetWidth() / 5 + 1e-9);
    }
    EXPECT_EQ(Home()->GetWidth(), 960);
}

// Each broken or hostile answer ends the check with the downloader's retry time (an hour after a network
// failure, a day after anything else) while the game runs on; a link the game may not open, and a message
// that repeats the picture's tag, still show the item, whose Get It Now! then only postpones it.
TEST_F(NewsMessageBoxTest, BrokenAndHostileAnswersLeaveTheGameRunningWithTheRetryTimes) {
    auto changed = [](void (*change)(NewsItem&)) {
        NewsItem item = Rivetrun();
        change(item);
        return News(item);
    };
    LoopbackAnswer stall;
    stall.stall = true;
    const struct {
        const char* why;
        LoopbackAnswer info;
        LoopbackAnswer news;
        int64_t retry;
        bool stored;
        bool opens;
        bool pictured;
    } cases[] = {
        {"a garbage info file", {200, "<html>no news here</html>"}, {}, DAY, false, false, false},
        {"a body over 4 MiB", {200, std::string((4 << 20) + 1, 'n')}, {}, HOUR, false, false, false},
        {"a server that stalls", stall, {}, HOUR, false, false, false},
        {"a 404 whose body is a good info file",
         {404, Text(NewsWriter::WriteInfo(Rivetrun()))},
         {},
         DAY,
         false,
         false,
         false},
        {"a garbage news file", Info(Rivetrun()), {200, std::string(300, '\x5a')}, DAY, false, false, false},
        {"a file: link", Info(Rivetrun()), changed([](NewsItem& i) {
             i.links = {{1, "file:///etc/passwd"}};
         }),
         DAY, true, false, true},
        {"a javascript: link", Info(Rivetrun()), changed([](NewsItem& i) {
             i.links = {{1, "javascript:alert(1)"}};
         }),
         DAY, true, false, true},
        {"a message that is not UTF-8", Info(Rivetrun()), changed([](NewsItem& i) {
             i.messages = {{1, "Rivetrun \xff\xfe"}};
         }),
         DAY, false, false, false},
        {"a message that repeats the picture's tag in a second paragraph", Info(Rivetrun()),
         changed([](NewsItem& i) {
             i.messages = {{1, "Rivetrun is out!<p><image/> and again <image/>"}};
         }),
         DAY, true, true, true},
        {"a picture that is not one: a PNG signature and a cut header", Info(Rivetrun()),
         changed([](NewsItem& i) {
             i.pictures[static_cast<int>(NewsSize::Medium)] = {0x89, 'P',  'N',  'G', '\r',
                                                               '\n', 0x1a, '\n', 0,   0};
         }),
         DAY, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Serve(c.info, c.news);
        const int hits = server.Hits("/gp_All.inf");
        LaunchWithNews(c.info.stall ? 1 : vorra::HttpClient::TIMEOUT_SECONDS);
        const int64_t checked = Downloader()->GetLastDownloadTime() + DAY - c.retry;
        EXPECT_NEAR(static_cast<double>(checked), static_cast<double>(Kiv::Device::GetTimeSecUTC()), 5);
        ASSERT_EQ(Downloader()->IsNewsAvailable(), c.stored);
        if (c.stored) {
            MakeReminderDue();
            ShowHomeAgain();
            OpenBox();
            auto* label = dynamic_cast<Kiv::MarkupLabel*>(Box()->GetMessageLabel());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(Home()->GetNews()->GetPicture() != nullptr, c.pictured)
                << "a picture that does not decode leaves the item without one";
            TapButton(0);
            EXPECT_EQ(host->OpenedUrls().size(), c.opens ? 1u : 0u);
            EXPECT_EQ(Downloader()->IsNewsAvailable(), !c.opens)
                << "a link that does not open keeps the item";
            if (!c.opens) {
                EXPECT_NEAR(static_cast<double>(Settings()->GetLastNewsRemindMsg()),
                            static_cast<double>(Kiv::Device::GetTimeSecUTC()), 3);
            }
        }
        EXPECT_FALSE(host->HasEnded());
        host->Clock().SetUtc(checked + c.retry - 10);
        Resume();
        EXPECT_EQ(server.Hits("/gp_All.inf"), hits + 1) << "not due before the retry time";
        server.Serve("/gp_All.inf", {404, "none"});
        host->Clock().SetUtc(checked + c.retry);
        Resume();
        EXPECT_EQ(server.Hits("/gp_All.inf"), hits + 2) << "due at the retry time";
        host->Quit();
        host.reset();
        std::filesystem::remove_all(data);
    }
}

}  // namespace
