// Lays out fuzzed text in a markup label with every kind of element a text may use registered (a style, an
// image, a streamlined layer, a layer, a space, under names a text can reach), on backends that measure
// 7 pixels per byte: set, then more text added, at a width and alignments taken from the input, measured,
// sized to its optimal size and fitted. No text may crash, assert or hang; every token lies on a line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KIV_Controller.h"
#include "KIV_Device.h"
#include "KIV_Image.h"
#include "KIV_Library.h"
#include "KIV_MarkupLabel.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_PDRectLayer.h"
#include "KIV_PDScreen.h"
#include "KIV_PDTextLayer.h"
#include "KIV_PDTexture.h"
#include "KIV_PDWindow.h"
#include "KIV_Screen.h"
#include "KIV_Window.h"
#include "NullDevice.h"

using namespace Kiv;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Does nothing for the calls that layers share. PDLayer is a virtual base, so a derived backend
// that reaches it by a second virtual path still has a single PDLayer, with these overrides in
// force.
class Backend : public virtual PDLayer {
public:
    void SetVisibleFlag(bool) override {}
    void SetTransparency(int) override {}
    void SetRotation(double) override {}
    void SetBounds(double, double, double, double) override {}
    void AddLayer(PDLayer*, int) override {}
    void RemoveLayer(PDLayer*) override {}
};

// Measures by the same rule as FuzzWindow::MeasureText, 7 per unit of length, so "abc" is 21 wide
// by either way. The two must change together, or text measured before layout would differ from
// its layer.
class TextBackend : public Backend, public PDTextLayer {
public:
    void SetText(Str* t) override { length = t->GetLength(); }
    void SetFont(Font*) override {}
    void SetColor(Color*) override {}
    double GetTextWidth() override { return 7.0 * length; }
    // An empty text layer has no height here, while MeasureText answers 16 for an empty text as
    // well.
    double GetTextHeight() override { return length > 0 ? 16 : 0; }
    int length = 0;
};

class RectBackend : public Backend, public PDRectLayer {
public:
    void SetColor(Color*) override {}
};

class ImageBackend : public Backend, public PDImageLayer {
public:
    void SetImage(Image*) override {}
    void SetEdgeInterpolation(bool) override {}
};

class SheetBackend : public Backend, public PDSpriteSheet {
public:
    void SetImage(Image*) override {}
};

// Answers with constants, so a layout depends on the input alone and a failing input fails again
// when replayed.
class FuzzWindow : public PDWindow, public PDDrawingWindow {
public:
    void SetEnabledFlag(bool) override {}
    Size* MeasureText(Str* text, Font*) override { return new Size(7.0 * text->GetLength(), 16); }
    double GetDPI() override { return 160; }
    double GetComfortTouchSize() override { return 40; }
    double GetWidth() override { return 640; }
    double GetHeight() override { return 960; }
    bool SetCapture() override { return true; }
    void ReleaseCapture() override {}
    void AddLayer(PDLayer*, int) override {}
    void RemoveLayer(PDLayer*) override {}
    PDLayer* CreateLayer() override { return new Backend(); }
    PDRectLayer* CreateRectLayer() override { return new RectBackend(); }
    PDTextLayer* CreateTextLayer() override { return new TextBackend(); }
    PDLayer* CreateRenderedLayer() override { return new Backend(); }
    PDImageLayer* CreateImageLayer() override { return new ImageBackend(); }
    PDSpriteSheet* CreateSheetLayer() override { return new SheetBackend(); }
    PDLayer* CreateClippingLayer() override { return new Backend(); }
    // Register adds no painter or particle element, so neither kind of layer gets a backend here.
    PDPainterLayer* CreatePainterLayer() override { return nullptr; }
    PDVorraParticlesLayer* CreateVorraParticlesLayer() override { return nullptr; }
};

class FuzzScreen : public PDScreen {
public:
    int GetWidth() override { return 640; }
    int GetHeight() override { return 960; }
    double GetScreenBase() override { return 800; }
    bool IsRotatable() override { return false; }
    PDWindow* CreateWindow(PDWindowSite*) override { return new FuzzWindow(); }
    void SetKeepScreenOn(bool) override {}
};

class QuietController : public Controller {
public:
    bool IsActive() override { return true; }
};

class FuzzTexture : public PDTexture {
public:
    int GetPixelWidth() override { return 32; }
    int GetPixelHeight() override { return 32; }
};

// Builds the environment on the first call and keeps it in statics for all later inputs. The order
// matters: the library is initialised and the device and controller are handed to Device before
// the screen and window are made. The window is assigned last, so finding it set means that the
// rest is ready.
Window* TheWindow() {
    static Ptr<Window> window;
    if (window) return window;
    _InitLibrary();
    static Ptr<KivTest::NullDevice> device = new KivTest::NullDevice();
    static Ptr<QuietController> controller = new QuietController();
    Device::_Prepare(device, controller);
    static Ptr<Screen> screen = new Screen(Ptr<FuzzScreen>(new FuzzScreen()));
    window = new Window(screen);
    return window;
}

// Must run for each new label before its text is set, so that the names in the text can be found.
// One style has a font and no colour, the other a colour and no font. The element heights of 10,
// 12 and 40 lie on both sides of the text height of 16, so a line can mix lower and taller tokens.
void Register(MarkupLabel* label) {
    label->AddStyleElement(Ptr<Str>(Str::Create("b")), Ptr<Font>(new Font(Str::Empty, 20)), nullptr);
    label->AddStyleElement(Ptr<Str>(Str::Create("c")), nullptr, TextStyle::CreateWhite());
    Ptr<Image> star = new Image(Ptr<FuzzTexture>(new FuzzTexture()), ImageRect{}, nullptr);
    label->AddImageElement(Ptr<Str>(Str::Create("s")), star, 12, 12);
    Ptr<Layer> beside = new Layer(TheWindow());
    beside->SetSize(30, 40);
    label->AddStreamlineElement(Ptr<Str>(Str::Create("i")), beside);
    Ptr<Layer> token = new Layer(TheWindow());
    token->SetSize(20, 10);
    label->AddLayerElement(Ptr<Str>(Str::Create("l")), token);
    label->AddSpaceElement(Ptr<Str>(Str::Create("w")), 5);
}

// Every token of the last real pass lies on exactly one line (a pass without width lays out nothing).
void CheckLines(MarkupLabel* label) {
    PageLayout* page = label->GetPageLayout();
    if (page->GetWidth() <= 0) return;
    int covered = 0;
    for (int line = 0; line < page->GetLineCount(); ++line) {
        // Each line must start where the one before it ended. Lines of 3 and 2 tokens have to
        // start at 0 and 3; a gap or an overlap fails here.
        Check(page->GetLinePos(line) == covered);
        covered += page->GetLineSize(line);
    }
    // Catches tokens left over after the last line, which the check inside the loop cannot see.
    Check(covered == page->GetTokenPos());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes steer the layout, and at least one must be left for the text.
    if (size < 3) return 0;
    Window* window = TheWindow();
    // Spans -20 to 745: byte 6 gives -2, byte 7 gives 1 and byte 255 gives 745.
    const double width = data[0] * 3.0 - 20;  // also zero and negative widths
    const int alignment = data[1] % 4;
    // The second byte serves three choices: 0x86 (134) gives alignment 134 % 4 = 2, vertical 33 %
    // 3 = 0 and, through its top bit, true for SetOptimalSize below.
    const int vertical = (data[1] / 4) % 3;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    // The first zero byte splits the text: "ab", zero, "cd" sets "ab" and then adds "cd". Without
    // one, cut is npos, substr takes everything and nothing is added.
    const std::size_t cut = rest.find('\0');
    {
        Ptr<Layer> holder = new Layer(window);
        window->AddLayer(holder, 0);
        Ptr<MarkupLabel> label = new MarkupLabel(window);
        holder->AddLayer(label, 0);
        Register(label);
        label->SetHorizontalAlignment(alignment);
        label->SetVerticalAlignment(vertical);
        label->SetText(Ptr<Str>(Str::Create(rest.substr(0, cut))));
        if (cut != std::string::npos) label->AddText(Ptr<Str>(Str::Create(rest.substr(cut + 1))));
        label->SetBounds(0, 0, width, 200);
        CheckLines(label);
        // Asks at a width other than the one just laid out and drops the answer; SetOptimalSize
        // then runs before the lines are checked again.
        label->CalcLineCount(width / 2);
        label->SetOptimalSize(width, (data[1] & 0x80) != 0);
        CheckLines(label);
        label->EnsureFit(width, 100);
        // Replaces the text of a label already sized and fitted, so state left from the earlier
        // passes would show in the last CheckLines. The text now goes in whole, with its zero
        // byte.
        label->SetText(Ptr<Str>(Str::Create(rest)));
        label->SetOptimalSize(width, true);
        CheckLines(label);
        // The window outlives this input, so a holder left in it would stay attached and pile up
        // run after run. The block then drops the local references before DeleteUnused.
        window->RemoveLayer(holder);
    }
    Object::DeleteUnused();
    return 0;
}
