#include "DesktopBridge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "vorra/Engine.h"

namespace Tintwell {
namespace {

namespace fs = std::filesystem;

DesktopBridge::Settings Window(int w, int h) {
    DesktopBridge::Settings s;
    s.width = w;
    s.height = h;
    s.launchOpener = false;
    return s;
}

TEST(DesktopBridgeTest, DensityAndFontSizeComeFromTheWindowSize) {
    struct Case {
        int w, h, dpi, font;
    };
    // The dpi is half the window's width. The font size grows with the window, 22 at 640 wide and
    // 44 at 1280, and is rounded to the nearest: 580 wide works out at 19.9 and gives 20.
    for (const Case& c : {Case{640, 960, 320, 22}, Case{580, 870, 290, 20}, Case{240, 360, 120, 8},
                          Case{1280, 1920, 640, 44}}) {
        DesktopBridge b(Window(c.w, c.h));
        EXPECT_EQ(b.getDPI(), c.dpi) << c.w;
        EXPECT_EQ(b.getDefaultFontSize(), c.font) << c.w;
    }
}

TEST(DesktopBridgeTest, OptionsOverrideAndATinyWindowFallsBack) {
    DesktopBridge::Settings s = Window(640, 960);
    s.dpi = 200;
    s.fontSize = 30;
    DesktopBridge b(s);
    EXPECT_EQ(b.getDPI(), 200);
    EXPECT_EQ(b.getDefaultFontSize(), 30);
    // Half of a width of 1 would come to 0, which is no usable density, so a fixed value takes
    // over. The font size is likewise kept at 1 or more.
    DesktopBridge tiny(Window(1, 1));
    EXPECT_EQ(tiny.getDPI(), DesktopBridge::FALLBACK_DPI);
    EXPECT_GE(tiny.getDefaultFontSize(), 1);
}

TEST(DesktopBridgeTest, StoreIndentsNetworkAndKeepScreenOn) {
    DesktopBridge::Settings s = Window(640, 960);
    s.indentTop = 48;
    s.indentBottom = 96;
    s.connected = false;
    DesktopBridge b(s);
    EXPECT_EQ(b.getProp("store"), "gp");
    EXPECT_EQ(b.getProp("other"), "");
    EXPECT_EQ(b.getProp("news-base"), "");
    // Queries for unknown names count too, although they are answered with an empty string.
    EXPECT_EQ(b.PropQueries(), 3);
    EXPECT_TRUE(b.isNativeTimerSupported()) << "the host loops wait until the next frame is due";
    b.SetNativeTimer(false);
    EXPECT_FALSE(b.isNativeTimerSupported());
    // Both indents travel in one int, the top in the low 16 bits and the bottom above them: 48 +
    // 96 * 65536 = 6291504.
    EXPECT_EQ(b.getViewIndents(), 48 | (96 << 16));
    b.SetIndents(0, 0);
    EXPECT_EQ(b.getViewIndents(), 0);
    EXPECT_EQ(b.isConnectedToInternetQuick(), 0);
    b.setKeepScreenOn(1);
    EXPECT_TRUE(b.KeepsScreenOn());
    b.setKeepScreenOn(0);
    EXPECT_FALSE(b.KeepsScreenOn());
}

TEST(DesktopBridgeTest, LanguageComesFromTheLocale) {
    // Two leading letters become the language in lower case, and region and encoding are dropped.
    // C and POSIX name no language and fall back to English, as does text that doesn't start with
    // two letters.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr", "fr"},    {"RU_ru", "ru"}, {"C", "en"},
        {"C.UTF-8", "en"},     {"POSIX", "en"}, {"", "en"},      {"1x", "en"},
    };
    for (const auto& [lang, want] : cases)
        EXPECT_EQ(LanguageFromLocale(lang), want) << lang;
    // getenv returns null for a variable that is not set, so null has to be accepted like an empty
    // locale.
    EXPECT_EQ(LanguageFromLocale(nullptr), "en");
}

TEST(DesktopBridgeTest, RefusesEverythingButWebAndStoreLinks) {
    DesktopBridge b(Window(640, 960));
    // The scheme has to be a known one in lower case and something has to follow it, so a bare
    // scheme or an empty host is refused. Spaces, quotes and bytes outside ASCII are refused
    // wherever they stand in the link.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "http://", "https:///x",
                            "http://a b", "http://x\"; rm -rf ~", "http://\xc3\xa9.com", "news.html",
                            "HTTP://upper.case", "market://", "ftp://x"}) {
        EXPECT_FALSE(b.openURL(url)) << url;
    }
    // A refused link leaves no trace in the record, which holds accepted links alone.
    EXPECT_TRUE(b.OpenedUrls().empty());
}

TEST(DesktopBridgeTest, StoreLinksOpenInTheirWebForm) {
    DesktopBridge b(Window(640, 960));
    EXPECT_TRUE(b.openURL("https://example.org/news?id=3"));
    EXPECT_TRUE(b.openURL("market://search?q=pub:Velmora"));
    EXPECT_TRUE(b.openURL("market://details?id=com.velmora.tintwell"));
    EXPECT_TRUE(b.openURL("amzn://apps/android?s=com.velmora"));
    EXPECT_TRUE(b.openURL("samsungapps://SellerDetail/velmora"));
    // The record holds the converted links, in the order they were opened. An ordinary web link
    // passes unchanged. For Google Play the details page gains an extra path part that the search
    // page doesn't have; the query is carried over as it is.
    EXPECT_EQ(b.OpenedUrls(), (std::vector<std::string>{
                                  "https://example.org/news?id=3",
                                  "https://play.google.com/store/search?q=pub:Velmora",
                                  "https://play.google.com/store/apps/details?id=com.velmora.tintwell",
                                  "https://www.amazon.com/gp/mas/dl/android?s=com.velmora",
                                  "https://galaxystore.samsung.com/SellerDetail/velmora",
                              }));
}

// A stand-in xdg-open on PATH that writes its arguments to a file and exits with the given status.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tintwell-opener-" + std::to_string(getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        oldPath = std::getenv("PATH");
        // The test's folder goes in front, so its xdg-open is found first, while the script can
        // still find sleep in the rest of PATH.
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    // Writes the script, replacing an earlier one. It records the argument count and the first
    // argument before it sleeps, so Args can be read while it still runs. It drops its own output
    // first, so a script that outlives its test doesn't hold on to the test's output.
    void FakeOpener(int status, int seconds = 0) {
        const fs::path script = dir / "xdg-open";
        FILE* f = std::fopen(script.c_str(), "w");
        std::fprintf(
            f, "#!/bin/sh\nexec >/dev/null 2>&1\nprintf '%%s\\n' \"$#\" \"$1\" > '%s'\nsleep %d\nexit %d\n",
            (dir / "args").c_str(), seconds, status);
        std::fclose(f);
        // A file made by fopen has no execute permission, and without it the script could not be
        // started.
        chmod(script.c_str(), 0755);
    }
    std::string Args() {
        std::string s;
        FILE* f = std::fopen((dir / "args").c_str(), "r");
        // No file means that the opener never ran, which reads as an empty string.
        if (f == nullptr) return s;
        char buf[512];
        while (std::fgets(buf, sizeof buf, f) != nullptr)
            s += buf;
        std::fclose(f);
        return s;
    }
    fs::path dir;
    std::string oldPath;
};

TEST_F(OpenerTest, AnswersTheOpenersRealResultWithTheLinkAsOneArgument) {
    FakeOpener(0);
    DesktopBridge::Settings s = Window(640, 960);
    s.launchOpener = true;
    DesktopBridge b(s);
    // A shell would split this link at the & and run the part in $( ). A count of 1 and the
    // unchanged text show that it reaches the opener as a single argument without passing through
    // one.
    EXPECT_TRUE(b.openURL("https://example.org/a?b=1&c=$(id)"));
    EXPECT_EQ(Args(), "1\nhttps://example.org/a?b=1&c=$(id)\n");
    FakeOpener(3);
    EXPECT_FALSE(b.openURL("https://example.org/"));
}

// Some openers keep the browser in the foreground: one still running has opened the page.
TEST_F(OpenerTest, AnOpenerThatKeepsRunningHasOpenedThePage) {
    FakeOpener(3);
    EXPECT_FALSE(DesktopBridge::LaunchOpener("https://example.org/", 5000));
    // Both scripts end with status 3. The first ends well within its wait, so the status decides;
    // this one still sleeps when the wait of 100 runs out, and its later status no longer matters.
    FakeOpener(3, 2);
    EXPECT_TRUE(DesktopBridge::LaunchOpener("https://example.org/", 100));
}

TEST_F(OpenerTest, MissingOpenerIsAFailure) {
    // PATH is now the test's folder alone, where no script has been written. TearDown restores the
    // old value.
    setenv("PATH", dir.c_str(), 1);
    EXPECT_FALSE(DesktopBridge::LaunchOpener("https://example.org/"));
}

class MeasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorra::EngineConfig c;
        c.headless = true;
        c.defaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // The font folder doubles as the assets folder, so the tests can name DejaVuSerif.ttf
        // without a path. The DejaVu fonts must be installed here.
        c.assetsDir = "/usr/share/fonts/truetype/dejavu";
        ASSERT_TRUE(vorra::Engine::Get().Init(c));
    }
    void TearDown() override { vorra::Engine::Get().Shutdown(); }
};

TEST_F(MeasureTest, EncodesTheEnginesMeasurementAsWidthPlus30000TimesHeight) {
    DesktopBridge b(Window(640, 960));
    int w = 0, h = 0;
    ASSERT_TRUE(vorra::Engine::Get().Text().Measure("Level 7", "DejaVuSerif.ttf", 26, &w, &h));
    const int r = b.measureText("Level 7", "DejaVuSerif.ttf", 26);
    // Width and height share one int as width + 30000 * height. A text 90 wide and 31 high gives
    // 930090, from which % returns 90 and / returns 31. This works as long as the width stays
    // below 30000.
    EXPECT_EQ(r % 30000, w);
    EXPECT_EQ(r / 30000, h);
    // The rendered region must have the measured size, as a layout made from the measurement would
    // otherwise not fit the drawn text.
    const vorra::TextureRegion t = vorra::Engine::Get().Text().Render("Level 7", "DejaVuSerif.ttf", 26);
    EXPECT_EQ(t.w, r % 30000);
    EXPECT_EQ(t.h, r / 30000);
}

TEST_F(MeasureTest, WidthStaysBelow30000AndAMissingFontMeasuresNothing) {
    DesktopBridge b(Window(640, 960));
    // 3000 wide letters would go past the limit and carry over into the height, so the width is
    // capped at MAX_TEXT_WIDTH. The bare name .ttf still measures, unlike the missing font below.
    const int r = b.measureText(std::string(3000, 'W'), ".ttf", 40);
    EXPECT_LT(r % 30000, 30000);
    EXPECT_EQ(r % 30000, DesktopBridge::MAX_TEXT_WIDTH);
    EXPECT_GT(r / 30000, 0);
    EXPECT_EQ(b.measureText("x", "Missing.ttf", 12), 0);
}

}  // namespace
}  // namespace Tintwell
