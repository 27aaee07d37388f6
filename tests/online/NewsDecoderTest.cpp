/*
 * Tests which news bodies NewsDecoder takes and what it reads from them. Each item starts as
 * RivetrunNews(), is changed where the case needs it, is turned into bytes by
 * NewsWriter::WriteBody and is decoded straight from memory, with no file header or download
 * involved. DecodeBody does the reading, Full() supplies the options for a whole body, and
 * DecodeFull joins the two. A refused item shows as a null result, so the tests check for null
 * before they read its texts.
 */
#include <functional>
#include <string>
#include <vector>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_NewsDecoder.h"
#include "KIV_NewsWriter.h"
#include "OnlineTestSupport.h"

namespace OnlineTest {
namespace {

using Kiv::NewsDecoder;
using Tintwell::NewsItem;
using Tintwell::NewsSize;
using Tintwell::NewsWriter;

constexpr int TINTWELL = Kiv::VelmoraApps::TINTWELL;

// Copies the body into a ByteBuffer of exactly its size, so the end of the buffer is the end of
// the data; the test with cut bodies depends on that. Callers put the raw result into a Ptr at
// once.
Kiv::NewsData* DecodeBody(const std::vector<std::uint8_t>& body, NewsDecoder::Options options) {
    Kiv::Ptr<Kiv::ByteBuffer> bytes = new Kiv::ByteBuffer(static_cast<int>(body.size()));
    std::copy(body.begin(), body.end(), bytes->GetData());
    Kiv::Ptr<Kiv::BitStreamReader> in =
        new Kiv::BitStreamReaderOnByteStream(new Kiv::ByteStreamReaderOnBuffer(bytes));
    return NewsDecoder::Decode(in, options);
}

// Leaves headerOnly, knownNewsTest and lastNewsId at their defaults; a test that needs them sets
// them on the result.
NewsDecoder::Options Full(int locale = 1) {
    NewsDecoder::Options options;
    options.ownAppId = TINTWELL;
    options.locale = locale;
    return options;
}

Kiv::NewsData* DecodeFull(const NewsItem& item, int locale = 1) {
    return DecodeBody(NewsWriter::WriteBody(item, false, NewsSize::Medium), Full(locale));
}

TEST(NewsDecoderTest, AFullItemGivesItsIdTextsAndPictureBytes) {
    Kiv::Ptr<Kiv::NewsData> news = DecodeFull(RivetrunNews());
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetNewsId(), 7);
    EXPECT_EQ(news->GetMessage()->GetString(), "Rivetrun is out!");
    EXPECT_EQ(news->GetLink()->GetString(), "https://example.org/rivetrun");
    ASSERT_NE(news->GetPictureData(), nullptr);
    EXPECT_EQ(news->GetPictureData()->GetSize(), 7);
}

// Header mode: whether the item is new and for this game. Each row changes one thing of a good item.
TEST(NewsDecoderTest, TheHeaderDecidesWhetherTheItemIsForThisGame) {
    // RivetrunNews() has news id 7, so an unchanged item passes with lastNewsId 0 and fails with
    // 7. The two target lists both count: a second list that leaves this game out is enough to
    // refuse an item whose first list was fine.
    const struct {
        const char* why;
        std::function<void(NewsItem&)> change;
        int lastNewsId;
        bool taken;
    } cases[] = {
        {"a good item", [](NewsItem&) {}, 0, true},
        {"wrong magic", [](NewsItem& i) { i.magic = 227424; }, 0, false},
        {"id width 0", [](NewsItem& i) { i.idWidth = 0; }, 0, false},
        {"id width 1", [](NewsItem& i) { i.idWidth = 1; }, 0, false},
        {"id width 15 is fine", [](NewsItem& i) { i.idWidth = 15; }, 0, true},
        {"subject 0", [](NewsItem& i) { i.subject = 0; }, 0, false},
        {"news about this game", [](NewsItem& i) { i.subject = TINTWELL; }, 0, false},
        {"news id 0", [](NewsItem& i) { i.newsId = 0; }, 0, false},
        {"the last news id again", [](NewsItem&) {}, 7, false},
        {"a newer id", [](NewsItem& i) { i.newsId = 8; }, 7, true},
        {"first list names this game",
         [](NewsItem& i) {
             i.targets = {1, TINTWELL};
         },
         0, true},
        {"first list leaves it out",
         [](NewsItem& i) {
             i.targets = {1, 4};
         },
         0, false},
        {"second list leaves it out", [](NewsItem& i) { i.moreTargets = {3}; }, 0, false},
        {"a target id 0",
         [](NewsItem& i) {
             // The game is found in first place, yet the 0 after it still spoils the list, so a
             // match must not end the reading early.
             i.targets = {TINTWELL, 0};
         },
         0, false},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so that one row's change does not reach the next.
        NewsItem item = RivetrunNews();
        c.change(item);
        NewsDecoder::Options options = Full();
        options.headerOnly = true;
        // lastNewsId counts only with this switched on; the test below passes the same id 7
        // without it.
        options.knownNewsTest = true;
        options.lastNewsId = c.lastNewsId;
        Kiv::Ptr<Kiv::NewsData> news =
            DecodeBody(NewsWriter::WriteBody(item, true, NewsSize::Small), options);
        EXPECT_EQ(news != nullptr, c.taken) << c.why;
    }
}

// The stored item is decoded without the known-news test: its id is by then the last one.
TEST(NewsDecoderTest, WithoutTheKnownNewsTestTheLastIdIsTaken) {
    NewsDecoder::Options options = Full();
    options.lastNewsId = 7;
    Kiv::Ptr<Kiv::NewsData> news =
        DecodeBody(NewsWriter::WriteBody(RivetrunNews(), false, NewsSize::Small), options);
    EXPECT_NE(news, nullptr);
}

// The message shown is the last one in the device language, or else one in English (1). With de
// and en, locale 5 gives en; with de alone, locale 1 gives nothing, because no other language
// stands in. Order matters only within one language: en, then en2, gives en2.
TEST(NewsDecoderTest, MessagesAreChosenByTheDeviceLanguageWithEnglishAsFallback) {
    const struct {
        std::vector<Tintwell::NewsText> messages;
        int locale;
        const char* expected;  // null: the item is not shown
    } cases[] = {
        {{{1, "en"}, {3, "de"}}, 3, "de"},
        {{{3, "de"}, {1, "en"}}, 3, "de"},
        {{{3, "de"}, {1, "en"}}, 5, "en"},
        {{{3, "de"}}, 1, nullptr},
        {{{1, "en"}, {1, "en2"}}, 1, "en2"},
        // A message that is not UTF-8 is no message: the language falls back or has none.
        {{{1, "en"}, {3, "d\xff"}}, 3, "en"},
        {{{1, "\xc3\x28"}}, 1, nullptr},
    };
    for (const auto& c : cases) {
        NewsItem item = RivetrunNews();
        item.messages = c.messages;
        Kiv::Ptr<Kiv::NewsData> news = DecodeFull(item, c.locale);
        if (c.expected == nullptr) {
            EXPECT_EQ(news, nullptr) << c.messages.size() << " messages, locale " << c.locale;
            // The rest of the loop reads through news, which is null here.
            continue;
        }
        ASSERT_NE(news, nullptr) << c.expected;
        EXPECT_EQ(news->GetMessage()->GetString(), c.expected);
    }
}

// Only an absolute http or https link of printable ASCII is kept; any other is no link, and an English
// one takes its place.
TEST(NewsDecoderTest, LinksThatTheGameMayNotOpenAreDropped) {
    const struct {
        std::string link;
        bool kept;
    } cases[] = {
        {"https://example.org/a?b=c#d", true},
        {"http://example.org", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=com.velmora.rivetrun", false},
        {"https://exa mple.org/", false},
        {"https://example.org/\x01", false},
        {"https://example.org/\xc3\xa9", false},
        {"//example.org/", false},
    };
    for (const auto& c : cases) {
        NewsItem item = RivetrunNews();
        // The link stands under language 3 alone, so a refused one has no English link to fall
        // back on and the refusal shows.
        item.links = {{3, c.link}};
        Kiv::Ptr<Kiv::NewsData> news = DecodeFull(item, 3);
        ASSERT_NE(news, nullptr) << c.link;
        EXPECT_EQ(news->GetLink()->GetString(), c.kept ? c.link : "") << c.link;
    }
    NewsItem fallback = RivetrunNews();
    fallback.links = {{1, "https://example.org/en"}, {3, "javascript:void(0)"}};
    Kiv::Ptr<Kiv::NewsData> news = DecodeFull(fallback, 3);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetLink()->GetString(), "https://example.org/en");
}

TEST(NewsDecoderTest, MalformedListsAndCutBodiesGiveNothing) {
    NewsItem noMessages = RivetrunNews();
    noMessages.messages.clear();
    EXPECT_EQ(Kiv::Ptr<Kiv::NewsData>(DecodeFull(noMessages)), nullptr) << "a news file needs a message";

    NewsItem emptyMessage = RivetrunNews();
    emptyMessage.messages = {{1, ""}};
    EXPECT_EQ(Kiv::Ptr<Kiv::NewsData>(DecodeFull(emptyMessage)), nullptr) << "a message of length 0";

    // Unlike the message, the picture may be missing: the item is still good and only
    // GetPictureData() is null.
    NewsItem noPicture = RivetrunNews();
    noPicture.pictures = {};
    Kiv::Ptr<Kiv::NewsData> withoutPicture = DecodeFull(noPicture);
    ASSERT_NE(withoutPicture, nullptr);
    EXPECT_EQ(withoutPicture->GetPictureData(), nullptr);

    // Every cut of a good body, down to nothing, fails cleanly: a length never reads past the data.
    const std::vector<std::uint8_t> body = NewsWriter::WriteBody(RivetrunNews(), false, NewsSize::Large);
    // Stops one byte short of the whole body, which would decode. Size 0 tests an empty buffer,
    // and the last cut shows that a single missing byte is enough to refuse the item.
    for (std::size_t size = 0; size < body.size(); ++size) {
        const std::vector<std::uint8_t> cut(body.begin(), body.begin() + static_cast<long>(size));
        EXPECT_EQ(Kiv::Ptr<Kiv::NewsData>(DecodeBody(cut, Full())), nullptr) << size << " bytes";
    }
}

}  // namespace
}  // namespace OnlineTest
