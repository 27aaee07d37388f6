// Text on the real backends with the shipped font, drawn by the headless renderer: styled labels (shadow,
// contrast rim, outline, faux bold) and a justified marked-up paragraph with inline stars in English,
// Russian and French, at two resolution classes, each compared with a golden picture within a tolerance
// and written to <build>/screenshots/ for looking at. Also the text backend's own rules: invalid UTF-8,
// the lone space and the texture the planes of a styled text share.
#include "BackendTestSupport.h"
#include "GoldenPicture.h"
#include "KIV_ImageBase.h"
#include "KIV_Label.h"
#include "KIV_MarkupLabel.h"
#include "KIV_PDTextLayerImpl.h"
#include "KIV_Solid.h"
#include "KIV_Window.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Channels within 3, at most 0.5 % of the pixels off.
constexpr Tolerance TOLERANCE{3, 5};

// The result is a temporary `Ptr`, so a string made inline in a call lives until the end of that
// full statement.
Ptr<Str> S(const char* text) {
    return Str::Create(text);
}

// The tag names `b` and `star` must match the elements `BuildScene` registers on each
// `MarkupLabel`. The three entries give the same sentence in three languages, and the loop there
// stacks them from top to bottom in this order.
const char* const PARAGRAPHS[] = {
    "<b>Level 12</b> complete! You earned <star/><star/><star/> in 14 steps. Flood the whole board with one "
    "colour in as few steps as you can: every step counts.",
    "<b>Уровень 12</b> пройден! Вы получили <star/><star/><star/> за 14 ходов. Залейте всё поле одним "
    "цветом за как можно меньшее число ходов: каждый ход на счету.",
    "<b>Niveau 12</b> terminé ! Vous avez gagné <star/><star/><star/> en 14 coups. Remplissez tout le "
    "plateau d’une seule couleur en un minimum de coups : chaque coup compte.",
};

// A test calls `LaunchAt` itself, because the frame size differs from test to test. From then on
// `window` is the emptied window that the helpers measure against and add layers to.
class TextScreenshotTest : public ShippedBackendTest {
protected:
    void SetUp() override {
        ShippedBackendTest::SetUp();
        // A skip raised in the base `SetUp` returns only from that function, so without this check
        // the font test below would still run after the base had given up.
        if (IsSkipped()) return;
        if (!fs::exists(shipped / "Ubuntu-Medium.ttf"))
            GTEST_SKIP() << "the shipped font is not assembled here";
    }
    void TearDown() override {
        // The test's reference to the window is dropped before the base class takes down what the
        // window belongs to.
        window = nullptr;
        ShippedBackendTest::TearDown();
    }

    void LaunchAt(int width, int height) {
        // On a second launch within one test the old window is let go before a new one is made.
        window = nullptr;
        // A failed launch leaves the function here, so `EmptiedWindow` is asked for the window
        // only after a successful start.
        ASSERT_TRUE(LaunchShipped(width, height));
        // The screen has one window, the demo's: emptied for the test's own layers.
        window = EmptiedWindow();
    }

    // Places one full-width label at `top` and returns it, so that the caller can read its bottom
    // edge as the next label's top. The raw pointer outlives the local `Ptr` because the parent
    // layer holds the label.
    Label* AddLabel(Layer* parent, const char* text, Font* font, TextStyle* style, double top) {
        Ptr<Label> label = new Label(window);
        parent->AddLayer(label, 1);
        label->SetFont(font);
        label->SetStyle(style);
        label->SetText(S(text));
        // The height comes from the styled text, so font, style and text have to be set before
        // this line. Four pixels are added to it.
        label->SetBounds(0, top, window->GetWidth(), label->GetStyledText()->GetHeight() + 4);
        return label;
    }

    // Sized from the window's width, as a screen of the game is.
    void BuildScene() {
        const double w = window->GetWidth();
        // One unit is 1 pixel at a width of 640 and half a pixel at 320, so a 34-unit heading gets
        // size 34 or 17 and the same layout fits both shots.
        const double unit = w / 640;
        Ptr<Solid> backdrop = Solid::Create(window, Ptr<Color>(Color::RGB(0x1B2838)));
        window->AddLayer(backdrop, 0);
        Ptr<Color> gold = Color::RGB(0xF2B33D);
        // The factors cancel out: 2.4 × 1 × 640 / 640 and 2.4 × 0.5 × 640 / 320 both give 2.4.
        // This font therefore gets the same size number at either width, unlike the fonts below,
        // which are given sizes in units.
        Ptr<Font> title = Font::CreateResourceFont(S("Ubuntu-Medium"), 2.4 * unit * 640 / w);
        Ptr<Font> heading = new Font(S("Ubuntu-Medium"), 34 * unit);
        double top = 14 * unit;
        // Each label starts where the one before it ended, so a change in one label's height moves
        // everything below it in the golden picture.
        top = AddLabel(backdrop, "Tintwell", title,
                       Ptr<TextStyle>(TextStyle::CreateTwo(Color::White, 2, 2, gold, 0, 0)), top)
                  ->GetBottom();
        top =
            AddLabel(backdrop, "Écran : Options", heading,
                     Ptr<TextStyle>(TextStyle::CreateContrast(Color::White, Ptr<Color>(Color::Grey(0, 160)))),
                     top)
                ->GetBottom();
        top = AddLabel(backdrop, "Счёт: 1 200", heading,
                       Ptr<TextStyle>(TextStyle::CreateOutline(gold, Color::Black, 1, 1, 2, 2)), top)
                  ->GetBottom();
        top = AddLabel(backdrop, "Bold étoiles", heading,
                       Ptr<TextStyle>(TextStyle::CreateBold(Color::White, 2, 1)), top)
                  ->GetBottom();

        Ptr<Font> body = new Font(S("Ubuntu-Medium"), 24 * unit);
        Ptr<Font> strong = new Font(S("Ubuntu-Medium"), 28 * unit);
        Ptr<Image> star = ImageBase::DelayLoad(S("userstar"));
        const double margin = 24 * unit;
        for (const char* text : PARAGRAPHS) {
            Ptr<MarkupLabel> paragraph = new MarkupLabel(window);
            backdrop->AddLayer(paragraph, 1);
            paragraph->SetFont(body);
            paragraph->SetStyle(TextStyle::CreateWhite());
            // Text inside `<b>` changes both font and colour: 28 units in gold against 24 units in
            // white for the rest.
            paragraph->AddStyleElement(S("b"), strong, Ptr<TextStyle>(TextStyle::Create(gold)));
            // The star's box is given in units too: 26 × 26 pixels at a width of 640 and 13 × 13
            // at 320.
            paragraph->AddImageElement(S("star"), star, 26 * unit, 26 * unit);
            paragraph->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED);
            paragraph->SetLineSpace(4 * unit);
            paragraph->SetText(S(text));
            // The margin is taken off on both sides: 640 - 2 × 24 leaves 592 pixels, and 320 - 2 ×
            // 12 leaves 296. Font, elements, line space and text are in place by now, so the size
            // is worked out from the final content.
            paragraph->SetOptimalSize(w - 2 * margin, false);
            paragraph->SetLocation(margin, top + 16 * unit);
            // Read after both size and location are set, since the next paragraph is placed 16
            // units below this edge.
            top = paragraph->GetBottom();
        }
    }

    Ptr<Window> window;
};

TEST_F(TextScreenshotTest, StyledLabelsAndMarkedUpParagraphsMatchTheirGoldenAtTwoSizes) {
    struct Shot {
        int width, height;
        const char* name;
    };
    // Each size gets its own launch, scene and golden file, and the screenshot carries the same
    // file name as its golden.
    for (Shot s : {Shot{640, 960, "text-640x960.png"}, Shot{320, 480, "text-320x480.png"}}) {
        LaunchAt(s.width, s.height);
        BuildScene();
        host->Advance(0.2);
        ExpectGolden(Screenshot(s.name), "tests/backend/golden", s.name, TOLERANCE);
        // The window reference goes first and the host second, the same order as in `TearDown`, so
        // the next round launches with nothing left of this one.
        window = nullptr;
        host.reset();
    }
}

TEST_F(TextScreenshotTest, InvalidUtf8MeasuresNothingAndTheLoneSpaceHasAWidth) {
    LaunchAt(640, 960);
    Ptr<Font> font = new Font(S("Ubuntu-Medium"), 24);
    // Four ways to break UTF-8: a lead byte with nothing after it, a byte that no UTF-8 text
    // contains, an encoded surrogate (U+D800), and an overlong two-byte form of '/'.
    for (const char* bad : {"\xC3", "ab\xFF", "\xED\xA0\x80", "\xC0\xAF"}) {
        Ptr<Size> size = window->MeasureText(S(bad), font);
        EXPECT_EQ(size->GetWidth(), 0) << "a refused text";
        EXPECT_EQ(size->GetHeight(), 0);
    }
    Ptr<PDTextLayerImpl> text = new PDTextLayerImpl();
    text->SetFont(font);
    text->SetText(S("ok\xFF"));
    EXPECT_EQ(text->GetTextWidth(), 0) << "draws nothing and never asserts";
    // The same layer is used again, so this also shows that a refused text does not stop the next
    // valid one from being measured.
    text->SetText(S(" "));
    EXPECT_GT(text->GetTextWidth(), 0) << "measured as '-'";
    // For 3000 letters the bound of 30000 asks for a little over 10 pixels per 'W' at size 24.
    // Width and height are checked separately, so a mix-up of the two would show.
    Ptr<Size> wide = window->MeasureText(Ptr<Str>(Str::Create(std::string(3000, 'W'))), font);
    EXPECT_GT(wide->GetWidth(), 30000) << "width and height are not packed into one number";
    EXPECT_GT(wide->GetHeight(), 20);
}

TEST_F(TextScreenshotTest, TheNodeIsTintedWithTheColourAndFadedByItsAlphaTimesTheTransparency) {
    LaunchAt(320, 480);
    Ptr<PDTextLayerImpl> text = new PDTextLayerImpl();
    text->SetColor(Ptr<Color>(new Color(200, 100, 50, 128)));
    // The pointer is fetched once and read again after each setter, so the setters must update
    // this same node rather than replace it.
    const vorra::Node* node = text->GetNode();
    EXPECT_EQ(node->Tint().r, 200);
    EXPECT_EQ(node->Tint().g, 100);
    EXPECT_EQ(node->Tint().b, 50);
    EXPECT_EQ(node->Opacity(), 128);
    text->SetTransparency(128);
    EXPECT_EQ(node->Opacity(), 64) << "128 × 128 / 255 of opaque";
    // The layer's own transparency stays at 128 and 51 comes in as the inherited part: 128 × 51 /
    // 255 is about 25.6, and that × 128 / 255 is about 12.8. The expected 12 shows that fractions
    // are cut off, not rounded.
    text->UpdateTransparency(51);
    EXPECT_EQ(node->Opacity(), 12) << "own × inherited / 255 × alpha / 255";
}

TEST_F(TextScreenshotTest, ThePlanesOfAStyledTextRenderTheirTextOnce) {
    LaunchAt(640, 960);
    Ptr<StyledText> text = new StyledText(window);
    window->AddLayer(text, 0);
    text->SetFont(Ptr<Font>(new Font(S("Ubuntu-Medium"), 30)));
    text->SetStyle(Ptr<TextStyle>(TextStyle::CreateOutline(Color::White, Color::Black, 1, 1, 1, 1)));
    // The counter is static and shared by every text layer, so only the difference counts. It is
    // read after font and style are set, which leaves `SetText` as the one step being measured.
    const int before = PDTextLayerImpl::GetRenderCount();
    text->SetText(S("nine planes"));
    EXPECT_EQ(PDTextLayerImpl::GetRenderCount() - before, 1);
    // Guards against passing with an empty text: the layer must have taken on a real width.
    EXPECT_GT(text->GetWidth(), 100);
}

}  // namespace
}  // namespace KivTest
