/*
 * Pins down the answers of the platform API and of the link policy: resource names, sound and font
 * paths, display figures, store codes, links, indents and file reading. Most tests steer the
 * fixture's host bridge through its fields, call the API, and check the answer or what the bridge
 * recorded. Errors that stop the program are run as death tests, which expect exit code 1 and the
 * message with its number. The API keeps the store's answer, so a new one takes effect only after
 * PAPI_Init has run again.
 */
#include <algorithm>
#include <cctype>
#include <set>

#include "KIV_ByteBuffer.h"
#include "KIV_ByteStreamReader.h"
#include "KIV_CppLineReader.h"
#include "KIV_Platform.h"
#include "KIV_UrlPolicy.h"
#include "PlatformFixture.h"

namespace Kiv::testing {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST_F(PlatformTest, ResourceListIsTheFixedSortedListOf79Names) {
    const std::vector<std::string> all = Names(PAPI_GetResourceList(nullptr));
    ASSERT_EQ(all.size(), 79u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 79u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return Lower(a) < Lower(b);
    }));
    EXPECT_EQ(all.front(), "1280x1920.imglist");
    EXPECT_EQ(all.back(), "water3.ogg");
    EXPECT_NE(std::find(all.begin(), all.end(), "Ubuntu-Medium.ttf"), all.end());
}

// The extension must match in case as well, so "PNG" finds nothing, and an unknown one gives an
// empty list, not null. The counts fit the total: 4 + 34 + 6 + 19 + 10 is 73 of the 79 names,
// which leaves six of other kinds, the font and strings.french among them.
TEST_F(PlatformTest, ResourceListByExtensionKeepsListOrderAndCase) {
    EXPECT_EQ(Names(PAPI_GetResourceList("imglist")),
              (std::vector<std::string>{"1280x1920.imglist", "240x360.imglist", "320x480.imglist",
                                        "640x960.imglist"}));
    const std::vector<std::string> png = Names(PAPI_GetResourceList("png"));
    EXPECT_EQ(png.size(), 34u);
    EXPECT_EQ(png.front(), "1280x1920_page1.png");  // pages are listed too
    EXPECT_EQ(Names(PAPI_GetResourceList("jpg")).size(), 6u);
    EXPECT_EQ(Names(PAPI_GetResourceList("ogg")).size(), 19u);
    EXPECT_EQ(Names(PAPI_GetResourceList("dat")).size(), 10u);
    EXPECT_TRUE(Names(PAPI_GetResourceList("PNG")).empty());
    EXPECT_TRUE(Names(PAPI_GetResourceList("mp3")).empty());
    EXPECT_EQ(Names(PAPI_GetResourceList("french")), (std::vector<std::string>{"strings.french"}));
}

// Sounds are asked for without an extension. A name that already has one is not found, and stops
// the program just like a sound that does not exist.
TEST_F(PlatformTest, AudioPathPrefersOggAndAMissingSoundStops) {
    EXPECT_EQ(PAPI_GetAudioPathName(Str::Create("water1"))->GetString(), "water1.ogg");
    EXPECT_EQ(PAPI_GetAudioPathName(Str::Create("bk_menu"))->GetString(), "bk_menu.ogg");
    EXPECT_EXIT(PAPI_GetAudioPathName(Str::Create("water4")), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PlatformAPI:254");
    EXPECT_EXIT(PAPI_GetAudioPathName(Str::Create("water1.ogg")), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PlatformAPI:254");
}

TEST_F(PlatformTest, FixedAnswersOfTheAndroidBuild) {
    EXPECT_EQ(PAPI_GetPlatform(), 5);
    EXPECT_EQ(PAPI_GetDisplayOrientation(), 1);
    EXPECT_TRUE(PAPI_IsScreenRotatable());
    EXPECT_EQ(PAPI_GetDeviceName()->GetString(), "AndroidDev");
    EXPECT_EQ(PAPI_GetFontPathName(Str::Create("Ubuntu-Medium"))->GetString(), "Ubuntu-Medium.ttf");
    // The extension is added without looking at the name, so even an empty one gets an answer.
    EXPECT_EQ(PAPI_GetFontPathName(Str::Empty)->GetString(), ".ttf");
}

TEST_F(PlatformTest, NativeTimerIsTheHostsAnswerAndNoneWithoutAHost) {
    EXPECT_FALSE(PAPI_IsNativeTimerSupported()) << "a phone's host ticks at its display rate";
    bridge.nativeTimer = true;
    EXPECT_TRUE(PAPI_IsNativeTimerSupported());
    // With no host installed the answer is a plain false, not a stop. The bridge goes back in at
    // the end, before TearDown shuts the API down.
    HostBridge::Install(nullptr);
    EXPECT_FALSE(PAPI_IsNativeTimerSupported());
    HostBridge::Install(&bridge);
}

TEST_F(PlatformTest, DisplayComesFromTheEngine) {
    int w = 0, h = 0;
    PAPI_GetDisplaySize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 960);
    // The base is the mean of width and height: (640 + 960) / 2 is 800. At a width of 641 it is
    // 800.5, so the half must not be lost to integer division.
    EXPECT_EQ(PAPI_GetDisplayBase(), 800.0);
    vorra::Engine::Get().SetFrameSize(641, 960);
    EXPECT_EQ(PAPI_GetDisplayBase(), 800.5);
}

TEST_F(PlatformTest, DensityAndComfortTouchSize) {
    EXPECT_EQ(PAPI_GetDPI(), 320);
    // A quarter of an inch: 320 / 4 = 80 pixels.
    EXPECT_EQ(PAPI_GetComfortTouchSize(), 80);
    bridge.dpi = 0;  // a host without a density answer must not lead to a division by zero
    EXPECT_EQ(PAPI_GetDPI(), HostBridge::FALLBACK_DPI);
}

TEST_F(PlatformTest, StoreIsAskedOnceAndMapped) {
    struct Case {
        const char* answer;
        int code;
    };
    for (const Case& c : {Case{"gp", 4}, Case{"amz", 5}, Case{"sam", 6}, Case{"none", PAPI_STORE_NONE}}) {
        // The restart drops the store kept from the case before, and clearing the recorded calls
        // lets the count below cover this case alone.
        PAPI_Shutdown();
        PAPI_Init();
        bridge.calls.clear();
        bridge.store = c.answer;
        EXPECT_EQ(PAPI_GetStore(), c.code) << c.answer;
        // The host's answer changes after the first read. The code must stay the same and the host
        // must have been asked only once.
        bridge.store = "gp";
        EXPECT_EQ(PAPI_GetStore(), c.code);
        EXPECT_EQ(bridge.CountCalls("getProp store"), 1);
    }
}

// The next launch in the process may get its bridge at the address of the last one: it asks again.
TEST_F(PlatformTest, EveryLaunchAsksForTheStoreAgain) {
    PAPI_Init();
    bridge.store = "gp";
    EXPECT_EQ(PAPI_GetStore(), PAPI_STORE_GOOGLEPLAY);
    bridge.store = "amz";
    // There is no PAPI_Shutdown in between: PAPI_Init alone must forget the kept store.
    PAPI_Init();
    EXPECT_EQ(PAPI_GetStore(), PAPI_STORE_AMAZON);
}

// "none" is a known answer with a code of its own; a word outside the known ones stops the
// program.
TEST_F(PlatformTest, AnUnknownStoreAnswerStops) {
    bridge.store = "appstore";
    EXPECT_EXIT(PAPI_GetStore(), ::testing::ExitedWithCode(1), "Runtime error KIV_PlatformAPI:202");
}

// The number in each message tells which call found no host. The store has not been asked for in
// this test, so PAPI_GetStore has no kept answer to fall back on.
TEST_F(PlatformTest, MissingHostMethodsStopWithTheirLines) {
    HostBridge::Install(nullptr);
    EXPECT_EXIT(PAPI_GetDPI(), ::testing::ExitedWithCode(1), "Runtime error KIV_PlatformAPI:154");
    EXPECT_EXIT(PAPI_GetStore(), ::testing::ExitedWithCode(1), "Runtime error KIV_PlatformAPI:180");
    EXPECT_EXIT(PAPI_OpenURL(Str::Create("https://example.org/")), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PlatformAPI:225");
    EXPECT_EXIT(PAPI_Frame(), ::testing::ExitedWithCode(1), "Runtime error KIV_PlatformAPI:273");
    EXPECT_EXIT(PAPI_SetKeepScreenOn(true), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PlatformAPI:300");
    // The network question is the exception here: without a host it answers false and the program
    // goes on.
    EXPECT_FALSE(PAPI_IsInternetAvailable());
    HostBridge::Install(&bridge);
}

TEST_F(PlatformTest, OpenUrlAnswersTheHostAndRefusesWhatIsNotALink) {
    EXPECT_TRUE(PAPI_OpenURL(Str::Create("https://example.org/news")));
    bridge.openResult = false;  // the opener failed: the caller must learn it
    EXPECT_FALSE(PAPI_OpenURL(Str::Create("market://details?id=com.velmora.tintwell")));
    for (const char* bad :
         {"file:///etc/passwd", "https://a b", "x", "", "javascript:void(0)", "http://\x01"}) {
        EXPECT_FALSE(PAPI_OpenURL(Str::Create(bad))) << bad;
    }
    // The second link is listed although its opening failed, because it did reach the host. The
    // refused ones must never get that far.
    EXPECT_EQ(bridge.openedUrls, (std::vector<std::string>{"https://example.org/news",
                                                           "market://details?id=com.velmora.tintwell"}));
}

TEST(UrlPolicyTest, OnlyWebLinksWithAHostAndTheGamesStoreLinksMayBeOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/news?id=3", true},
        {"http://example.org", true},
        {"https://example.org:8443/a#b", true},
        {"https://appworld.blackberry.com/webstore/vendor/velmora", true},
        {"market://details?id=com.velmora.tintwell", true},
        {"market://search?q=pub:Velmora", true},
        {"amzn://apps/android?p=com.velmora.tintwell", true},
        {"samsungapps://ProductDetail/com.velmora.tintwell", true},
        {"samsungapps://SellerDetail/velmora", true},
        {"", false},
        {"http://", false},
        {"https:///path", false},
        {"http://?q=1", false},
        {"http://#top", false},
        {"http://:80/", false},
        {"https://play.google.com@evil.example/", false},  // a user part that poses as the host
        {"https://user@example.org/", false},
        {"https://evil.example\\play.google.com/", false},  // a browser reads the backslash as a slash
        {"HTTP://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"market://", false},
        {"market://details?id=", false},
        {"market://launch?id=com.other", false},  // not a form of link the game builds
        {"amzn://other", false},
        {"samsungapps://Other/x", false},
        {"https://a b", false},
        {"https://a\t", false},
        {"http://x\"; rm -rf ~", false},
        {"http://\xc3\xa9.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlPolicy::IsAllowed(c.url), c.allowed) << c.url;
    // The part before the filler has 20 characters, so this link is 20 over the limit and is
    // refused for its length alone.
    EXPECT_FALSE(UrlPolicy::IsAllowed("https://example.org/" + std::string(UrlPolicy::MAX_LENGTH, 'a')));
    // A store link of a form the policy does not know has no web form either; the answer is an
    // empty string.
    EXPECT_EQ(UrlPolicy::WebForm("market://launch?id=x"), "");
}

// These answers come from the host at the time of each call. Unlike the store they are not kept,
// so a change of connection shows at once.
TEST_F(PlatformTest, KeepScreenOnAndNetworkGoToTheHost) {
    PAPI_SetKeepScreenOn(true);
    EXPECT_TRUE(bridge.keepScreenOn);
    PAPI_SetKeepScreenOn(false);
    EXPECT_FALSE(bridge.keepScreenOn);
    EXPECT_TRUE(PAPI_IsInternetAvailable());
    bridge.connected = 0;
    EXPECT_FALSE(PAPI_IsInternetAvailable());
    bridge.language = "ru";
    EXPECT_EQ(PAPI_GetLanguage()->GetString(), "ru");
}

// Kept outside the test so that the handler, which captures nothing, can write to it. No expected
// result contains -1, so a handler that was never called shows up.
int lastIndents[4] = {-1, -1, -1, -1};

TEST_F(PlatformTest, FrameAppliesTheIndentsAsZeroTopZeroBottom) {
    PAPI_SetIndentHandler([](int l, int t, int r, int b) {
        lastIndents[0] = l;
        lastIndents[1] = t;
        lastIndents[2] = r;
        lastIndents[3] = b;
    });
    bridge.indentTop = 48;
    // The largest 16-bit value has to arrive whole, not as -1.
    bridge.indentBottom = 65535;
    PAPI_Frame();
    EXPECT_EQ(std::vector<int>(lastIndents, lastIndents + 4), (std::vector<int>{0, 48, 0, 65535}));
    // Going back to zero must reach the handler too, or the old indents would stay. The host is
    // asked once in each frame.
    bridge.indentTop = 0;
    bridge.indentBottom = 0;
    PAPI_Frame();
    EXPECT_EQ(std::vector<int>(lastIndents, lastIndents + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(bridge.CountCalls("getViewIndents"), 2);
}

TEST_F(PlatformTest, TextFileReadsLinesAndAMissingFileIsNull) {
    // Mixes both kinds of line end, a blank line, which the reader skips, and a last line with no
    // line end.
    const std::string text = "first\r\nsecond\n\nthird";
    Write("strings.german", std::vector<std::uint8_t>(text.begin(), text.end()));
    CppLineReader* reader = PAPI_OpenTextFile("strings.german");
    ASSERT_NE(reader, nullptr);
    std::vector<std::string> lines;
    // ReadLine answers null at the end of the text. Each line is copied into a string of its own,
    // and the reader is a plain object that the caller deletes.
    while (const char* line = reader->ReadLine())
        lines.push_back(line);
    delete reader;
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(PAPI_OpenTextFile("strings.italian"), nullptr);
    EXPECT_EQ(PAPI_OpenBinaryFile("pck_lula.dat"), nullptr);
    EXPECT_EQ(PAPI_OpenTextFile(nullptr), nullptr);
}

TEST_F(PlatformTest, BinaryFileReadsTheWholeFile) {
    // Zeros at the start and in the middle show that the length comes from the file and not from a
    // terminator.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 250, 255, 0, 7};
    Write("pck_lula.dat", bytes);
    Ptr<ByteStreamReader> reader = PAPI_OpenBinaryFile("pck_lula.dat");
    ASSERT_NE(reader.Get(), nullptr);
    EXPECT_EQ(reader->GetSize(), 7);
    Ptr<ByteBuffer> buffer = new ByteBuffer(16);
    // Asking for 16 bytes of a 7-byte file gives the number really read.
    EXPECT_EQ(reader->Read(buffer, 0, 16), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(buffer->GetAt(i)), bytes[i]);
}

// The application sets the links (the game's are checked with its constants); these stand in for them.
TEST_F(PlatformTest, CompanyPageOfTheStoreOpensAndNoStoreAnswersSafely) {
    Platform::GOOGLEPLAY_COMPANY_URL = Str::Create("market://search?q=pub:Maker");
    Platform::AMAZON_COMPANY_URL = Str::Create("amzn://apps/android?s=com.maker");
    EXPECT_TRUE(Platform::OpenCompanyApps());
    EXPECT_EQ(bridge.openedUrls, (std::vector<std::string>{"market://search?q=pub:Maker"}));
    EXPECT_EQ(Platform::GetCompanyURL(PAPI_STORE_AMAZON)->GetString(), "amzn://apps/android?s=com.maker");
    // A store with no company link answers null, and the caller has to allow for it.
    EXPECT_EQ(Platform::GetCompanyURL(PAPI_STORE_APPLE), nullptr);
    // The first OpenCompanyApps made the API keep its store, so only a restart lets "none" be
    // seen.
    PAPI_Shutdown();
    PAPI_Init();
    bridge.store = "none";
    bridge.openedUrls.clear();
    EXPECT_FALSE(Platform::OpenCompanyApps());
    EXPECT_TRUE(bridge.openedUrls.empty());
    // These fields are static and outlive the test; left set, they would reach the tests that
    // follow.
    Platform::GOOGLEPLAY_COMPANY_URL = nullptr;
    Platform::AMAZON_COMPANY_URL = nullptr;
}

TEST_F(PlatformTest, StoreWithoutALinkOpensNothing) {
    // Guards the precondition: the field is shared by all tests, and with a link in it this one
    // would prove nothing.
    ASSERT_EQ(Platform::SAMSUNG_COMPANY_URL, nullptr);
    bridge.store = "sam";
    EXPECT_FALSE(Platform::OpenCompanyApps());
    EXPECT_TRUE(bridge.openedUrls.empty());
}

}  // namespace
}  // namespace Kiv::testing
