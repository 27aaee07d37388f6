// Multi-line and marked-up text on the fake backends (each word 10 pixels per byte and 20 high, the gap
// between words 12, an empty paragraph 18): word wrap and alignment as a table of texts, paragraphs,
// streamlined layers, vertical alignment, optimal sizes, EnsureFit, the markup language and its elements,
// and words filled in idle time.
#include "KIV_ActivityManager.h"
#include "KIV_MarkupLabel.h"
#include "KIV_MultiLabel.h"
#include "KIV_PDTimer.h"
#include "TextTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Every token as "text@left,top" ("_" for a layer that is no word), lines separated by " | ".
std::string Layout(MultiLabel* label) {
    PageLayout* page = label->GetPageLayout();
    // The -1 asks for the tokens up to the last one. The list runs through all paragraphs, and
    // each line names its part of it by position and size.
    Ptr<Array<Layer*>> tokens = page->GetTokens(0, -1);
    std::string out;
    for (int line = 0; line < page->GetLineCount(); ++line) {
        // The separator depends on the line alone, so an empty paragraph still shows, as two
        // separators with nothing between them.
        if (line > 0) out += " | ";
        for (int i = page->GetLinePos(line); i < page->GetLinePos(line) + page->GetLineSize(line); ++i) {
            Layer* token = tokens->GetAt(i);
            // Words are StyledText; for a space element or a picture the cast gives null and the
            // underscore is printed.
            auto* word = dynamic_cast<StyledText*>(token);
            if (i > page->GetLinePos(line)) out += ' ';
            out += word ? word->GetText()->GetString() : "_";
            out.append("@").append(Num(token->GetLeft())).append(",").append(Num(token->GetTop()));
        }
    }
    return out;
}

// Holds a markup label with two elements ready for use: "b", which switches to a font of size 30,
// and "space", which adds an empty token. Most tests go through Show, which sets the text and a
// width and returns the layout as one string, so that positions and line breaks are compared
// together.
class RichTextTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        label = new MarkupLabel(window);
        holder->AddLayer(label, 0);
        bold = new Font(S("Bold"), 30);
        // The null style makes words inside the tag keep the style of the text and change only the
        // font.
        label->AddStyleElement(S("b"), bold, nullptr);
        label->AddSpaceElement(S("space"), 0);
    }
    void TearDown() override {
        // Both references go before the base class takes down the window and the library below
        // them.
        label = nullptr;
        bold = nullptr;
        TextTest::TearDown();
    }
    std::string Show(const char* text, double width, int alignment = 0) {
        label->SetHorizontalAlignment(alignment);
        label->SetText(S(text));
        // The width decides where lines break. The height of 400 leaves room below the short texts
        // used here.
        label->SetBounds(0, 0, width, 400);
        return Layout(label);
    }
    Ptr<MarkupLabel> label;
    Ptr<Font> bold;
};

struct WrapCase {
    const char* text;
    double width;
    int alignment;  // 0 left, 1 right, 2 centre, 3 justified
    const char* layout;
    const char* why;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.why;
}

class WordWrapTest : public RichTextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WordWrapTest, LaysOutTheTextAsExpected) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Show(c.text, c.width, c.alignment), c.layout) << c.why;
}

// With 60 pixels, "aa bb" takes 20 + 12 + 20 = 52 and fits, while a third word would need 84.
// Justified in 70, the words leave 70 - 40 = 30 for the gap, so the second starts at 50.
// Right-aligned in 100, the 52 pixels start at 48. The two space elements have no width of their
// own, but each is followed by a gap of 12, which moves the last word from 22 to 46. A dropped tag
// still ends the word before it.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordWrapTest,
    ::testing::Values(
        WrapCase{"aa bb  cc", 60, 0, "aa@0,0 bb@32,0 | cc@0,20", "a double space is one gap"},
        WrapCase{"  ab cd", 100, 0, "  ab@0,0 cd@52,0", "leading spaces stay in the first word"},
        WrapCase{"a verylongword b", 60, 0, "a@0,0 | verylongword@0,20 | b@0,40",
                 "a word wider than the line gets a line of its own"},
        WrapCase{"aa bb cc dd", 70, 3, "aa@0,0 bb@50,0 | cc@0,20 dd@32,20",
                 "justified lines touch both edges; the last one is left aligned"},
        WrapCase{"aaaaa b", 60, 3, "aaaaa@0,0 | b@0,20", "a justified line of one token is left aligned"},
        WrapCase{"aa bb", 100, 1, "aa@48,0 bb@80,0", "right"},
        WrapCase{"verylongword", 60, 1, "verylongword@0,0", "right never starts left of the indent"},
        WrapCase{"aa", 100, 2, "aa@40,0", "centre"},
        WrapCase{"verylongword", 60, 2, "verylongword@0,0", "centre never starts left of the indent"},
        WrapCase{"a\n\nb", 100, 0, "a@0,0 |  | b@0,38", "an empty paragraph is 18 high"},
        WrapCase{"aa<nope/>bb", 100, 0, "aa@0,0 bb@32,0", "an unregistered tag is dropped"},
        WrapCase{"aa </b>bb", 100, 0, "aa@0,0 bb@32,0", "an unmatched closing tag is ignored"},
        WrapCase{"a<<b", 100, 0, "a<b@0,0", "a doubled < is one <"},
        WrapCase{"aa<", 100, 0, "aa@0,0", "a trailing < is dropped"},
        WrapCase{"aa <b", 100, 0, "aa@0,0", "a tag without its > ends the text"},
        WrapCase{"a<space/><space/>b", 100, 0, "a@0,0 _@22,10 _@34,10 b@46,0",
                 "each space element adds one gap"},
        WrapCase{"a<p>b", 100, 0, "a@0,0 | b@0,20", "<p> starts a paragraph"},
        WrapCase{"<>a</>", 100, 0, "a@0,0", "empty names are ignored"}));

TEST_F(RichTextTest, LineFeedsMakeParagraphsButALeadingOneNoEmptyFirstParagraph) {
    Ptr<MultiLabel> multi = new MultiLabel(window);
    holder->AddLayer(multi, 0);
    multi->SetBounds(0, 0, 100, 100);
    multi->SetText(S("a\n\nb"));
    EXPECT_EQ(multi->GetPageLayout()->GetParagraphCount(), 3);
    EXPECT_EQ(multi->GetPageLayout()->GetTokenCount(1), 0);
    // The third line starts below a line of 20 and an empty paragraph of 18.
    EXPECT_EQ(Layout(multi), "a@0,0 |  | b@0,38");
    // Here the feed stands before the first paragraph has anything in it, so it opens no second
    // one.
    multi->SetText(S("\nab"));
    EXPECT_EQ(multi->GetPageLayout()->GetParagraphCount(), 1);
    EXPECT_EQ(Layout(multi), "ab@0,0");
}

TEST_F(RichTextTest, AMarkedUpTextOfOnlyTagsSetAgainReplacesItself) {
    for (int i = 0; i < 2; ++i)
        label->SetText(S("<space/><p>"));
    // The text holds one token, the space element, and <p> makes the second paragraph. If the
    // second pass added to the first, there would be two tokens and three paragraphs.
    EXPECT_EQ(label->GetTokenPos(), 1);
    EXPECT_EQ(label->GetPageLayout()->GetParagraphCount(), 2);
    label->SetText(S(""));
    EXPECT_EQ(label->GetTokenPos(), 0);
    // Even an empty text leaves one paragraph.
    EXPECT_EQ(label->GetPageLayout()->GetParagraphCount(), 1);
}

TEST_F(RichTextTest, AStyleElementSwitchesTheFontUntilItsClosingTag) {
    label->SetText(S("aa <b>bb <b>cc</b> dd</b> ee"));
    // The loop below reads the words by index, so a wrong count must end the test here.
    ASSERT_EQ(label->GetWordCount(), 5);
    std::vector<double> sizes;
    for (int i = 0; i < label->GetWordCount(); ++i)
        sizes.push_back(label->GetWord(i)->GetFont()->GetSize());
    const double plain = label->GetFont()->GetSize();
    // The inner closing tag returns to the outer bold and not to the plain font: "dd" is still 30,
    // and only "ee" is plain again.
    EXPECT_EQ(sizes, (std::vector<double>{plain, 30, 30, 30, plain}));
    EXPECT_EQ(label->GetWord(1)->GetStyle(), label->GetStyle()) << "the missing style comes from the text";
    EXPECT_EQ(label->GetText()->GetString(), "aa bb cc dd ee") << "the words, without the tags";
}

TEST_F(RichTextTest, StreamlinedLayerFlowsBesideItsParagraphAndIsPlacedOnce) {
    Ptr<Layer> picture = new Layer(window);
    picture->SetSize(30, 30);
    // The element refers to this one layer and makes no copies, which is why a text can place it
    // only once.
    label->AddStreamlineElement(S("img"), picture);
    // The second paragraph starts at 20, so the picture covers 20 to 50. Its lines begin at 30 +
    // 12 = 42, and the line at 40 still starts above the picture's bottom and is moved aside too.
    EXPECT_EQ(Show("aa<p><img/>bb cc dd", 100), "aa@0,0 | bb@42,20 cc@74,20 | dd@42,40")
        << "lines beside the 30-pixel layer, while they start above its bottom, begin after it and a gap";
    EXPECT_EQ(picture->GetTop(), 20);
    EXPECT_EQ(label->GetPageLayout()->GetStreamlinedLayer(1), picture.Get());

    // Used again in a later paragraph: ignored, where it used to add a layer that already has a parent.
    EXPECT_EQ(Show("<img/>aa<p><img/>bb", 100), "aa@42,0 | bb@0,30");
    EXPECT_EQ(label->GetPageLayout()->GetStreamlinedLayer(1), nullptr);
    EXPECT_EQ(picture->GetParent(), label->GetPageLayout());

    // The text has no words now, so width and height can only come from the picture.
    label->SetText(S("<img/>"));
    label->SetOptimalSize(100, true);
    EXPECT_EQ(label->GetWidth(), 30) << "a paragraph of only a streamlined layer is as wide as the layer";
    EXPECT_EQ(label->GetHeight(), 30);

    Ptr<Layer> star = new Layer(window);
    star->SetSize(16, 16);
    label->AddLayerElement(S("star"), star);
    // The star follows the word after a gap, at 22, and is centred in the line of 20: (20 - 16) /
    // 2 = 2. The next word starts at 22 + 16 + 12 = 50.
    EXPECT_EQ(Show("a<star/>b<star/>", 100), "a@0,0 _@22,2 b@50,0") << "a layer token is placed once too";
}

TEST_F(RichTextTest, VerticalAlignmentOfATextTallerThanTheLabel) {
    label->SetText(S("aa bb cc"));
    label->SetBounds(0, 0, 30, 50);  // three lines: 60 high
    // Bottom alignment lets the first line leave the label at the top: 50 - 60 = -10.
    label->SetVerticalAlignment(PageLayout::VERTICAL_BOTTOM);
    EXPECT_EQ(Layout(label), "aa@0,-10 | bb@0,10 | cc@0,30");
    // Centring would start at -5 but stops at 0, so the beginning of a text that is too tall stays
    // visible.
    label->SetVerticalAlignment(PageLayout::VERTICAL_CENTER);
    EXPECT_EQ(Layout(label), "aa@0,0 | bb@0,20 | cc@0,40");
    // With room to spare the same setting centres: (100 - 60) / 2 = 20.
    label->SetBounds(0, 0, 30, 100);
    EXPECT_EQ(Layout(label), "aa@0,20 | bb@0,40 | cc@0,60");
}

TEST_F(RichTextTest, OptimalSizesAndEnsureFit) {
    label->SetText(S("aaaa bb cc"));
    label->SetIndent(5, 6, 7, 8);
    // The indents are left, top, right, bottom, and 80 includes them, which leaves 80 - 5 - 7 = 68
    // for the lines. The whole text needs 104, and already "aaaa bb" needs 72, so the text breaks
    // after the first word.
    label->SetOptimalSize(80, true);
    EXPECT_EQ(label->GetWidth(), 52 + 12) << "the widest line, 'bb cc', plus the indents";
    EXPECT_EQ(label->GetHeight(), 40 + 14);
    EXPECT_EQ(label->GetPageLayout()->GetLeft(), 5);
    // Without shrinking, the label keeps the full width it was offered.
    label->SetOptimalSize(80, false);
    EXPECT_EQ(label->GetWidth(), 80);
    EXPECT_EQ(label->CalcLineCount(80), 2);
    EXPECT_EQ(label->CalcLineCount(1000), 1);
    // The call with 1000 counted one line, but the layout in use still has its two.
    EXPECT_EQ(label->GetLineCount(), 2) << "measuring passes record nothing";

    label->SetIndent(0);
    label->SetText(S("fortycharacters_________________________"));
    const double size = label->GetFont()->GetSize();
    // Only the width limits the text here; the 0 for the height sets no limit. The font shrinks by
    // 200 / 400, and the words that already exist must take the new font as well.
    label->EnsureFit(200, 0);
    EXPECT_DOUBLE_EQ(label->GetFont()->GetSize(), size / 2) << "400 needed, 200 offered";
    EXPECT_DOUBLE_EQ(label->GetWord(0)->GetFont()->GetSize(), size / 2);
}

TEST_F(RichTextTest, ProgrammingErrorsAssert) {
    Ptr<PageLayout> page = new PageLayout(window);
    EXPECT_EXIT(page->AddToken(Ptr<Layer>(new Layer(window))), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PageLayout.cpp");
    // A style element needs at least a font or a style; "b" in SetUp gets by with the font alone.
    EXPECT_EXIT(label->AddStyleElement(S("plain"), nullptr, nullptr), ::testing::ExitedWithCode(1),
                "Runtime error KIV_ElementForMarkupLabel.cpp");
    label->AddLinkElement(S("a"), S("more"));
    EXPECT_EXIT(label->SetText(S("see <a>more</a>")), ::testing::ExitedWithCode(1),
                "Runtime error KIV_MarkupLabel.cpp");
    label->SetText(S("aa bb"));
    // There are only two tokens, so this request runs past the end.
    EXPECT_EXIT(label->GetTokens(1, 3), ::testing::ExitedWithCode(1), "Runtime error KIV_PageLayout.cpp");
    EXPECT_EXIT(label->SetVerticalAlignment(3), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PageLayout.cpp");
    label->SetBounds(0, 0, 100, 100);
    EXPECT_EXIT(label->SetHorizontalAlignment(4), ::testing::ExitedWithCode(1),
                "Runtime error KIV_PageLayout.cpp");
}

TEST_F(RichTextTest, LockedLayoutRunsOncePendingPassesWhenUnlocked) {
    label->SetBounds(0, 0, 100, 100);
    label->SetText(S("aa bb"));
    // While locked, changes are only noted. Unlocking makes up for them with a layout, and the
    // words, 52 wide in 100, move to 48.
    label->LockLayoutUpdate();
    label->SetHorizontalAlignment(1);
    EXPECT_EQ(Layout(label), "aa@0,0 bb@32,0") << "locked: nothing moves";
    label->UnlockLayoutUpdate();
    EXPECT_EQ(Layout(label), "aa@48,0 bb@80,0");
}

// The idle calls' platform timer, which the test never needs to fire.
class QuietTimer : public PDTimer {
public:
    // The timer ignores its site, so waiting words are filled only when the test itself processes
    // the idle calls.
    void Start(PDTimerSite*, double) override {}
    void Stop() override {}
    static PDTimer* Create() { return new QuietTimer(); }
};

class DelayedDevice : public ImageDevice {
public:
    // Only property 1 is answered here, with the mode for delayed words; the rest fall back to the
    // caller's default.
    int GetProperty(int id, int defaultValue) override { return id == 1 ? mode : defaultValue; }
    int mode = 2;
};

TEST_F(RichTextTest, WordsFilledInIdleTimeShowTogetherInMode2) {
    Ptr<DelayedDevice> delayed = new DelayedDevice();
    // The device and the timer factory are shared by the whole process. Both are in place before
    // the label is made and its text is set, and both are put back at the end for the tests that
    // follow.
    Device::_Prepare(delayed, controller);
    PDTimer::SetFactory(&QuietTimer::Create);
    Ptr<MultiLabel> multi = new MultiLabel(window);
    holder->AddLayer(multi, 0);
    multi->SetBounds(0, 0, 300, 100);
    multi->SetText(S("one two"));
    ASSERT_EQ(multi->GetWordCount(), 2);
    EXPECT_EQ(multi->GetWord(0)->GetText()->GetString(), "");
    // The width is estimated before the word has its text, at 12 per letter, so the layout can
    // already place it. The word's own measure would be 30.
    EXPECT_EQ(multi->GetWord(0)->GetWidth(), 36) << "the window's measure of 'one'";
    EXPECT_FALSE(multi->GetWord(1)->GetVisibleFlag());
    // One round fills both words, and the hidden ones appear together after it; no idle call may
    // stay behind.
    ActivityManager::ProcessIdleCalls(Ptr<IdleCallControl>(new IdleCallControl(1.0)));
    EXPECT_EQ(multi->GetWord(1)->GetText()->GetString(), "two");
    EXPECT_TRUE(multi->GetWord(0)->GetVisibleFlag());
    EXPECT_EQ(ActivityManager::GetIdleCallCount(), 0);

    multi->SetText(S("three"));
    // The word is still waiting at this point. Since the mode that would fill it later ends here,
    // the switch has to fill it at once.
    multi->SetDelayedInitMode(MultiLabel::DELAYED_INIT_NONE);
    EXPECT_EQ(multi->GetWord(0)->GetText()->GetString(), "three") << "switching to at-once fills what waits";
    Device::_Prepare(device, controller);
    PDTimer::SetFactory(nullptr);
}

}  // namespace
}  // namespace KivTest
