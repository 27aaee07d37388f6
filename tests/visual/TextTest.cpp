// Single-line text: measuring and its cache, vertical adjustments, the styles' planes, text and styled
// text layers with their per-plane backends, EnsureFit, the label that centres its text and the digit label.
#include "KIV_DigitLabel.h"
#include "KIV_FontBase.h"
#include "KIV_ImageLoader.h"
#include "KIV_Label.h"
#include "KIV_PDStyledTextWindow.h"
#include "KIV_StyledText.h"
#include "KIV_Text.h"
#include "KIV_TextStyle.h"
#include "TextTestSupport.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Writes a style as one word per plane in plane order, such as "w1,1 b0,0". Color::White gives w
// and any other colour gives b, so the text is meaningful only for black and white styles.
std::string Planes(TextStyle* style) {
    std::string out;
    for (int i = 0; i < style->GetPlaneCount(); ++i) {
        TextStylePlane* p = style->GetPlane(i);
        if (!out.empty()) out += ' ';
        out += p->GetColor() == Color::White ? 'w' : 'b';
        out.append(std::to_string(p->GetXOffset())).append(",").append(std::to_string(p->GetYOffset()));
    }
    return out;
}

TEST_F(TextTest, MeasuringALoneSpaceAsADashAndCachingTheLastMeasurement) {
    Ptr<Font> font = new Font(S("Ubuntu-Medium"), 20);
    // A lone space reaches the measurer as "-", one byte of 10 pixels, which is why "-" and not "
    // " heads the list checked at the end.
    EXPECT_EQ(Ptr<Size>(font->_MeasureText(S(" ")))->GetWidth(), 10);
    EXPECT_EQ(Ptr<Size>(font->_MeasureText(S("")))->GetWidth(), 0);
    font->_MeasureText(S("two"));
    font->_MeasureText(S("two"));
    Ptr<Font> equal = new Font(S("Ubuntu-Medium"), 20);
    Ptr<Size> size = equal->_MeasureText(S("two"));
    EXPECT_EQ(size->GetWidth(), 30);
    EXPECT_EQ(size->GetHeight(), 20);
    // The copy has size 30, and the size is part of what the cached measurement is matched on. Six
    // calls in this test therefore leave four entries: the repeated "two" and the one through the
    // equal font add none.
    Ptr<Font> larger = font->Copy(1.5);
    larger->_MeasureText(S("two"));
    EXPECT_EQ(g_measured, (std::vector<std::string>{"-", "", "two", "two"}))
        << "a font of equal name and size hits the cache; another size measures again";
}

TEST_F(TextTest, ResourceFontsCopiesAndVerticalAdjustments) {
    // The 20 is the default size that TestDefaultFontSize supplies through the fixture, so the
    // result does not depend on the platform.
    Ptr<Font> resource = Font::CreateResourceFont(S("Ubuntu-Medium"), 1.2);
    EXPECT_DOUBLE_EQ(resource->GetSize(), 28.8) << "20 × 1.2 × 1.2";
    EXPECT_EQ(resource->GetPath(), "Ubuntu-Medium.ttf");
    // A factor of 1 returns the same object instead of an equal copy, while 0.5 gives a new font
    // of 28.8 × 0.5 = 14.4.
    EXPECT_EQ(resource->Copy(1.0), resource.Get());
    EXPECT_DOUBLE_EQ(Ptr<Font>(resource->Copy(0.5))->GetSize(), 14.4);

    EXPECT_EQ(resource->GetVerticalAdjustment(), 0) << "unregistered";
    // The adjustment is registered under the font's name, so the font made afterwards with that
    // name picks it up.
    FontBase::AdjustFontVerticalPosition(S("Raised"), 0.1);
    Ptr<Font> raised = new Font(S("Raised"), 30);
    EXPECT_DOUBLE_EQ(raised->GetVerticalAdjustment(), 0.1);
    Ptr<Text> text = new Text(window);
    holder->AddLayer(text, 0);
    text->SetFont(raised);
    text->SetText(S("abc"));
    // The shift is taken from the text's height and not from the font size: 100 + 0.1 × 20 = 102,
    // where the font's 30 would have given 103.
    text->SetLocation(5, 100);
    auto* backend = dynamic_cast<FakePDTextLayer*>(text->GetPDLayer());
    EXPECT_EQ(At(backend), "5,102") << "drawn 0.1 of its 20-pixel height lower";
    // A name can be adjusted once; a second call ends the process. EXPECT_EXIT runs the statement
    // in a child process, so the test itself goes on.
    EXPECT_EXIT(FontBase::AdjustFontVerticalPosition(S("Raised"), 0.2), ::testing::ExitedWithCode(1),
                "Runtime error KIV_FontBase.cpp");
    EXPECT_EXIT(Font::CreateSystemFont(S("Sans"), 12), ::testing::ExitedWithCode(1), "Runtime error");
}

// One factory call with its expected result. The function pointer takes a lambda without captures,
// planes uses the format of Planes, and maxX and maxY are the largest offsets of any plane.
struct StyleCase {
    const char* name;
    TextStyle* (*make)();
    const char* planes;
    int maxX, maxY;
};

TEST_F(TextTest, StyleFactoriesListTheirPlanesInDrawingOrder) {
    // Outline planes cover a grid of block plus twice the thickness. For a 2 × 1 block with
    // thickness 1 × 2 that is 4 columns by 5 rows, so the largest offsets are 3 and 4. The 18
    // border cells come first in white, row by row, and the 2 inner cells last in black, so that
    // the main text is drawn over its outline.
    const StyleCase cases[] = {
        {"one colour", [] { return TextStyle::Create(Color::White); }, "w0,0", 0, 0},
        {"two", [] { return TextStyle::CreateTwo(Color::White, 1, 1, Color::Black, 0, 0); }, "w1,1 b0,0", 1,
         1},
        {"bold 2 × 1", [] { return TextStyle::CreateBold(Color::Black, 2, 1); }, "b0,0 b1,0", 1, 0},
        {"bold rows first", [] { return TextStyle::CreateBold(Color::Black, 2, 2); }, "b0,0 b1,0 b0,1 b1,1",
         1, 1},
        {"outline 1,1,1,1", [] { return TextStyle::CreateOutline(Color::Black, Color::White, 1, 1, 1, 1); },
         "w0,0 w1,0 w2,0 w0,1 w2,1 w0,2 w1,2 w2,2 b1,1", 2, 2},
        {"outline 2 × 1 block, 1 × 2 thick",
         [] { return TextStyle::CreateOutline(Color::Black, Color::White, 2, 1, 1, 2); },
         "w0,0 w1,0 w2,0 w3,0 w0,1 w1,1 w2,1 w3,1 w0,2 w3,2 w0,3 w1,3 w2,3 w3,3 w0,4 w1,4 w2,4 w3,4 b1,2 "
         "b2,2",
         3, 4},
        {"contrast", [] { return TextStyle::CreateContrast(Color::Black, Color::White); },
         "w0,0 w2,0 w0,2 w2,2 b1,1", 2, 2},
    };
    for (const StyleCase& c : cases) {
        Ptr<TextStyle> style = c.make();
        EXPECT_EQ(Planes(style), c.planes) << c.name;
        EXPECT_EQ(style->GetMaxXOffset(), c.maxX) << c.name;
        EXPECT_EQ(style->GetMaxYOffset(), c.maxY) << c.name;
    }
    EXPECT_EQ(TextStyle::CreateWhite(), TextStyle::CreateWhite()) << "shared";
    EXPECT_EQ(Planes(TextStyle::CreateBlack()), "b0,0");
    // Unusable arguments end the process: no columns for a bold style, a negative offset for a
    // plane, a null colour for a contrast style.
    EXPECT_EXIT(TextStyle::CreateBold(Color::Black, 0, 1), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(TextStylePlane(Color::Black, -1, 0), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(TextStyle::CreateContrast(Color::Black, nullptr), ::testing::ExitedWithCode(1),
                "Runtime error");
}

// Each plane is drawn at its own offset minus half the largest offset. With offsets 0 to 2 the
// shift is 1, so the plane at 0,0 lands on -1,-1 and the main text at 1,1 lands on 0,0.
TEST_F(TextTest, StyledTextPlacesOneBackendPerPlaneCentredByHalfTheLargestOffsets) {
    Ptr<StyledText> text = new StyledText(window);
    holder->AddLayer(text, 0);
    text->SetText(S("hello"));
    text->SetStyle(Ptr<TextStyle>(TextStyle::CreateOutline(Color::Black, Color::White, 1, 1, 1, 1)));
    ASSERT_EQ(text->GetPlaneLayerCount(), 9);
    std::vector<std::string> at;
    for (int i = 0; i < 9; ++i)
        at.push_back(At(text->GetPlaneLayer(i)));
    EXPECT_EQ(
        at, (std::vector<std::string>{"-1,-1", "0,-1", "1,-1", "-1,0", "1,0", "-1,1", "0,1", "1,1", "0,0"}));
    EXPECT_EQ(text->GetWidth(), 50) << "the size of one text, without the offsets";
    EXPECT_EQ(text->GetHeight(), 20);
    // Index 8 is the last of the nine planes, the black main text; the eight before it are the
    // white outline.
    auto* inner = dynamic_cast<FakePDTextLayer*>(text->GetPlaneLayer(8));
    EXPECT_EQ(inner->color.Get(), Color::Black);
    EXPECT_EQ(inner->text, "hello");

    // Going from nine planes to five must also move the backends that stay. Contrast offsets are 0
    // and 2 around a centre of 1, so after the shift the corners are at -1 and 1, and the main
    // text is now at index 4.
    text->SetStyle(Ptr<TextStyle>(TextStyle::CreateContrast(Color::Black, Color::White)));
    EXPECT_EQ(At(text->GetPlaneLayer(4)), "0,0") << "the main text at the origin";
    EXPECT_EQ(At(text->GetPlaneLayer(0)), "-1,-1");
    EXPECT_EQ(At(text->GetPlaneLayer(3)), "1,1");
}

TEST_F(TextTest, ChangingThePlaneCountRemovesOrMakesOnlyTheDifference) {
    Ptr<StyledText> text = new StyledText(window);
    holder->AddLayer(text, 0);
    text->SetText(S("x"));
    // Held in a Ptr because the same style is set twice, with a one-plane style in between.
    Ptr<TextStyle> five = TextStyle::CreateContrast(Color::Black, Color::White);
    text->SetStyle(five);
    // The window's counter only goes up, so the difference from this value is the number of
    // backends made later: from one plane back to five makes 4.
    const int made = backend->texts;
    PDTextLayer* first = text->GetPlaneLayer(0);
    text->SetStyle(TextStyle::CreateBlack());
    EXPECT_EQ(text->GetPlaneLayerCount(), 1);
    EXPECT_EQ(text->GetPlaneLayer(0), first) << "the first backend stays";
    text->SetStyle(five);
    EXPECT_EQ(text->GetPlaneLayerCount(), 5);
    EXPECT_EQ(backend->texts - made, 4);
    // The new text must reach the backends made later as well as the one that stayed. The width is
    // that of one text, 6 × 10 = 60.
    text->SetText(S("longer"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dynamic_cast<FakePDTextLayer*>(text->GetPlaneLayer(i))->text, "longer");
    EXPECT_EQ(text->GetWidth(), 60);
}

// The scale is the smaller of maximum width over width and maximum height over height, and it only
// shrinks. For 200 × 20 in 100 × 5 these are 0.5 and 0.25, so the font goes from 40 to 10. The
// test measurer ignores the font size, so measuring again after scaling would show the same 200
// pixels; the result has to come from a single step.
TEST_F(TextTest, EnsureFitScalesTheFontInOneProportionalStep) {
    struct Case {
        const char* text;
        // A maximum of 0 leaves that direction unlimited.
        double maxWidth, maxHeight;
        double scale;
    } cases[] = {
        {"twentychar__________", 100, 0, 0.5},   // 200 wide
        {"eightchr", 100, 0, 1.0},               // 80 wide: fits
        {"eightchr", 0, 10, 0.5},                // 20 high
        {"twentychar__________", 100, 5, 0.25},  // the smaller of the two scales
        {"", 10, 10, 1.0},                       // no size: unchanged
    };
    for (const Case& c : cases) {
        // The text is not added to a parent, so fitting has to work on a layer that stands alone.
        Ptr<StyledText> text = new StyledText(window);
        Ptr<Font> font = new Font(S("f"), 40);
        text->SetFont(font);
        text->SetText(S(c.text));
        text->EnsureFit(c.maxWidth, c.maxHeight);
        EXPECT_DOUBLE_EQ(text->GetFont()->GetSize(), 40 * c.scale) << c.text << " " << c.maxWidth;
        if (c.scale == 1.0) {
            EXPECT_EQ(text->GetFont(), font.Get()) << "the same font object stays";
        }
    }
}

TEST_F(TextTest, TextTakesTheSizeOfItsTextAndSkipsEqualValues) {
    Ptr<Text> text = new Text(window);
    holder->AddLayer(text, 0);
    auto* fake = dynamic_cast<FakePDTextLayer*>(text->GetPDLayer());
    text->SetText(S("four"));
    EXPECT_EQ(text->GetWidth(), 40);
    text->SetColor(Ptr<Color>(new Color(255, 0, 0)));
    // The two reds are separate objects of equal value. Holding the first in a Ptr keeps it alive,
    // so equal pointers below really mean that the backend was not given the second one.
    Ptr<Color> before = fake->color;
    text->SetColor(Ptr<Color>(new Color(255, 0, 0)));
    EXPECT_EQ(fake->color.Get(), before.Get()) << "an equal colour changes nothing";
    // The height must be 0 as well. The fake text backend reports 0 for an empty text, whereas the
    // counting measurer would answer 20.
    text->SetText(S(""));
    EXPECT_EQ(text->GetWidth(), 0);
    EXPECT_EQ(text->GetHeight(), 0);
    EXPECT_EXIT(text->SetText(nullptr), ::testing::ExitedWithCode(1), "Runtime error");
}

// The text is 50 × 20. In 200 × 100 it sits at (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40, and
// each later change of size or alignment has to place it again: 125 and 15 in 300 × 50, then 300 -
// 50 = 250 at the far edge.
TEST_F(TextTest, LabelKeepsItsTextCentredAndSizesToIt) {
    Ptr<Label> label = new Label(window);
    holder->AddLayer(label, 0);
    label->SetBounds(0, 0, 200, 100);
    label->SetText(S("label"));
    StyledText* text = label->GetStyledText();
    EXPECT_EQ(text->GetLeft(), 75);
    EXPECT_EQ(text->GetTop(), 40);
    label->SetSize(300, 50);
    EXPECT_EQ(text->GetLeft(), 125);
    EXPECT_EQ(text->GetTop(), 15);
    label->SetHorizontalAlignment(Layer::ALIGN_FAR);
    EXPECT_EQ(text->GetLeft(), 250);
    label->SetOptimalSize();
    EXPECT_EQ(label->GetWidth(), 50);
    EXPECT_EQ(label->GetHeight(), 20);
}

// A 10-digit strip of 100 × 20 pixels: tiles of 10 × 20.
class DigitLabelTest : public TextTest {
protected:
    // The base fixture goes first because holder and window come from it. The image is registered
    // before the loader asks for it by name, and the label gets its loader last.
    void SetUp() override {
        TextTest::SetUp();
        Register("digits", {{100, 20}});
        loader = ImageLoader::Create(holder, S("digits"), 10, 1, 0);
        loader->SetContentSize(10, 20);
        label = new DigitLabel(window);
        holder->AddLayer(label, 0);
        label->SetImageLoader(loader);
    }
    // The label and the loader are let go before the base fixture takes down the window and holder
    // they were made with.
    void TearDown() override {
        label = nullptr;
        loader = nullptr;
        TextTest::TearDown();
    }
    // Joins the tile columns of the sprites from first to last. Column n of the strip stands for
    // digit n, so the result reads as the number shown.
    std::string Tiles() {
        std::string out;
        for (int i = 0; i < label->GetSpriteCount(); ++i)
            out += std::to_string(label->GetSprite(i)->GetTileX());
        return out;
    }
    Ptr<ImageLoader> loader;
    Ptr<DigitLabel> label;
};

TEST_F(DigitLabelTest, OneSpritePerDigitMostSignificantFirstInEqualShares) {
    EXPECT_EQ(label->GetSpriteCount(), 0) << "-1 shows nothing";
    label->SetNumber(0);
    EXPECT_EQ(Tiles(), "0");
    label->SetNumber(307);
    EXPECT_EQ(Tiles(), "307");
    EXPECT_EQ(label->GetDigitCount(), 3);
    // A tile of 10 × 20 becomes 20 × 40, so three digits need 60 pixels. In the other direction a
    // width of 30 leaves 10 for each digit and gives height 20.
    label->AdjustSizeForHeight(40);
    EXPECT_EQ(label->GetWidth(), 60) << "three tiles of 20 at height 40";
    EXPECT_EQ(label->GetSprite(2)->GetLeft(), 40);
    EXPECT_EQ(label->GetSprite(2)->GetWidth(), 20);
    label->AdjustSizeForWidth(30);
    EXPECT_EQ(label->GetHeight(), 20);
    label->SetNumber(-1);
    EXPECT_EQ(label->GetLayerCount(), 0);
    // With no digits there is no share of the width to derive a height from, so the result must be
    // 0 and not a division by zero.
    label->AdjustSizeForWidth(30);
    EXPECT_EQ(label->GetHeight(), 0) << "no digits, no height";
    // Five columns cannot supply a tile for each of the ten digits, so the label refuses this
    // loader.
    Ptr<ImageLoader> wrong = ImageLoader::Create(holder, S("digits"), 5, 1, 0);
    EXPECT_EXIT(label->SetImageLoader(wrong), ::testing::ExitedWithCode(1), "Runtime error");
}

// A platform whose window has a styled text backend, and reports it.
class FakeStyledLayer : public FakePDLayer, public PDStyledTextLayer {
public:
    using FakePDLayer::FakePDLayer;
    void SetTextFontStyle(Str* t, Font*, TextStyle* s) override {
        text = t->GetString();
        planes = s->GetPlaneCount();
    }
    // 7 pixels per byte and 11 high differ from the 10 and 20 of the other doubles, so a measured
    // size shows that it came from this backend.
    double GetTextWidth() override { return 7.0 * static_cast<double>(text.size()); }
    double GetTextHeight() override { return 11; }
    std::string text;
    int planes = 0;
};

class StyledWindow : public FakeDrawingWindow, public PDStyledTextWindow {
public:
    PDStyledTextLayer* CreateStyledTextLayer() override {
        // The log is null because nothing reads it; FakePDLayer::Log then writes nothing.
        last = new FakeStyledLayer(nullptr, "ST");
        return last;
    }
    // The latest backend made, not owned here; read it only while the text that asked for it is
    // alive.
    FakeStyledLayer* last = nullptr;
};

class StyledDevice : public ImageDevice {
public:
    // Property 0 reads as 1 and other properties keep the caller's default.
    int GetProperty(int id, int defaultValue) override { return id == 0 ? 1 : defaultValue; }
};

TEST_F(TextTest, APlatformWithAStyledBackendDrawsEveryPlaneInIt) {
    Ptr<StyledWindow> styled = new StyledWindow();
    Ptr<FakePDScreen> styledScreen = new FakePDScreen();
    // Set before the Window is made, because FakePDScreen::CreateWindow hands out whatever this
    // field holds at that moment.
    styledScreen->window = styled;
    Ptr<Screen> screen2 = new Screen(styledScreen);
    Ptr<Window> window2 = new Window(screen2);
    Ptr<StyledDevice> capable = new StyledDevice();
    // The device is shared by the whole framework and not tied to window2, so the fixture's own
    // device is put back at the end of the test.
    Device::_Prepare(capable, controller);

    Ptr<StyledText> text = new StyledText(window2);
    text->SetText(S("abc"));
    text->SetStyle(Ptr<TextStyle>(TextStyle::CreateContrast(Color::Black, Color::White)));
    // One backend takes all five planes, so there are no plane layers and no text backends. The
    // width is 3 × 7 = 21, the backend's own measure.
    EXPECT_EQ(text->GetPlaneLayerCount(), 0);
    EXPECT_EQ(styled->last->text, "abc");
    EXPECT_EQ(styled->last->planes, 5);
    EXPECT_EQ(text->GetWidth(), 21);
    EXPECT_EQ(styled->texts, 0) << "no per-plane backends";

    // The capable device is still in place here, but the fixture's window cannot make a styled
    // backend, so one backend per plane is used.
    Ptr<StyledText> plain = new StyledText(window);
    EXPECT_EQ(plain->GetPlaneLayerCount(), 1)
        << "a window backend without the factory keeps the per-plane mode";
    Device::_Prepare(device, controller);
}

}  // namespace
}  // namespace KivTest
