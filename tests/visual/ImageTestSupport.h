// Test doubles of the image and drawing layers' tests: a window backend that also hands out image, sheet,
// clipping, painter and particle backends that record what they are given, a device whose images are
// loaded fakes of their registered size, and a fixture with both.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KIV_Controller.h"
#include "KIV_ImageBase.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_PDTexture.h"
#include "NullDevice.h"
#include "VisualTestSupport.h"

namespace KivTest {

// Stands in for a texture by reporting the size it was built with; there are no pixels behind it.
// VariantWidth reads this size back to tell which registered variant an image draws from.
class FakeTexture : public Kiv::PDTexture {
public:
    FakeTexture(int w, int h) : width(w), height(h) {}
    int GetPixelWidth() override { return width; }
    int GetPixelHeight() override { return height; }
    int width;
    int height;
};

// The inherited constructor takes the backend's parent and name, which FakeDrawingWindow fills
// with nullptr and a numbered name. Only the last image and the last interpolation flag are kept,
// so repeated calls can't be told from one.
class FakePDImageLayer : public FakePDLayer, public Kiv::PDImageLayer {
public:
    using FakePDLayer::FakePDLayer;
    void SetImage(Kiv::Image* i) override { image = i; }
    void SetEdgeInterpolation(bool on) override { interpolation = on; }
    Kiv::Ptr<Kiv::Image> image;
    // Starts as true, so only a false value proves that SetEdgeInterpolation was called.
    bool interpolation = true;
};

class FakePDSpriteSheet : public FakePDLayer, public Kiv::PDSpriteSheet {
public:
    using FakePDLayer::FakePDLayer;
    void SetImage(Kiv::Image* i) override { image = i; }
    Kiv::Ptr<Kiv::Image> image;
};

// Keeps the duration and counts resets; the rest is accepted and forgotten.
class FakePDParticles : public FakePDLayer, public Kiv::PDVorraParticlesLayer {
public:
    using FakePDLayer::FakePDLayer;
    // The duration is the one setting here that reads back as it was set. The numeric getters
    // below return 0 whatever was passed to their setters, so a test can't check those values
    // through this fake.
    double GetDuration() override { return duration; }
    void SetDuration(double d) override { duration = d; }
    double GetSourceX() override { return 0; }
    double GetSourceY() override { return 0; }
    void SetSourcePosition(double, double) override {}
    double GetSourceVarianceX() override { return 0; }
    double GetSourceVarianceY() override { return 0; }
    void SetSourceVariance(double, double) override {}
    double GetLife() override { return 0; }
    void SetLife(double) override {}
    double GetLifeVariance() override { return 0; }
    void SetLifeVariance(double) override {}
    double GetAngle() override { return 0; }
    void SetAngle(double) override {}
    double GetAngleVariance() override { return 0; }
    void SetAngleVariance(double) override {}
    double GetEmissionRate() override { return 0; }
    void SetEmissionRate(double) override {}
    int GetTotalParticles() override { return 0; }
    void SetTotalParticles(int) override {}
    int GetPositionType() override { return 0; }
    void SetPositionType(int) override {}
    int GetEmitterMode() override { return 0; }
    void SetEmitterMode(int) override {}
    double GetGravityX() override { return 0; }
    double GetGravityY() override { return 0; }
    void SetGravity(double, double) override {}
    double GetSpeed() override { return 0; }
    void SetSpeed(double) override {}
    double GetSpeedVariance() override { return 0; }
    void SetSpeedVariance(double) override {}
    double GetTangentialAccel() override { return 0; }
    void SetTangentialAccel(double) override {}
    double GetTangentialAccelVariance() override { return 0; }
    void SetTangentialAccelVariance(double) override {}
    double GetRadialAccel() override { return 0; }
    void SetRadialAccel(double) override {}
    double GetRadialAccelVariance() override { return 0; }
    void SetRadialAccelVariance(double) override {}
    double GetStartRadius() override { return 0; }
    void SetStartRadius(double) override {}
    double GetStartRadiusVariance() override { return 0; }
    void SetStartRadiusVariance(double) override {}
    double GetEndRadius() override { return 0; }
    void SetEndRadius(double) override {}
    double GetEndRadiusVariance() override { return 0; }
    void SetEndRadiusVariance(double) override {}
    double GetRotatePerSecond() override { return 0; }
    void SetRotatePerSecond(double) override {}
    double GetRotatePerSecondVariance() override { return 0; }
    void SetRotatePerSecondVariance(double) override {}
    double GetStartSize() override { return 0; }
    void SetStartSize(double) override {}
    double GetStartSizeVariance() override { return 0; }
    void SetStartSizeVariance(double) override {}
    double GetEndSize() override { return 0; }
    void SetEndSize(double) override {}
    double GetEndSizeVariance() override { return 0; }
    void SetEndSizeVariance(double) override {}
    double GetStartSpin() override { return 0; }
    void SetStartSpin(double) override {}
    double GetStartSpinVariance() override { return 0; }
    void SetStartSpinVariance(double) override {}
    double GetEndSpin() override { return 0; }
    void SetEndSpin(double) override {}
    double GetEndSpinVariance() override { return 0; }
    void SetEndSpinVariance(double) override {}
    void SetStartColor(Kiv::Color*) override {}
    void SetStartColorVariance(Kiv::Color*) override {}
    void SetEndColor(Kiv::Color*) override {}
    void SetEndColorVariance(Kiv::Color*) override {}
    bool IsBlendAdditive() override { return false; }
    void SetBlendAdditive(bool) override {}
    void SetImage(Kiv::Image* i) override { image = i; }
    int GetParticleCount() override { return 0; }
    // Stays true after Stop as well; a test that wants to see a stop has to look at the stops
    // counter.
    bool IsParticlesActive() override { return true; }
    void Stop() override { ++stops; }
    void Reset() override { ++resets; }

    // Holds -1 until SetDuration is called, which keeps "never set" apart from a duration set to
    // 0.
    double duration = -1;
    int resets = 0;
    int stops = 0;
    Kiv::Ptr<Kiv::Image> image;
};

class FakePDPainter : public FakePDLayer, public Kiv::PDPainterLayer {
public:
    using FakePDLayer::FakePDLayer;
    // Drops the recorded lines, so lines holds just what was drawn since the last Clear.
    void Clear() override { lines.clear(); }
    // Records the end points as text in call order: a line from (0, 0) to (10, 5) becomes
    // "0,0-10,5". Colour and the last argument are dropped, so two lines that differ only in those
    // look the same to a test.
    void DrawLine(double x1, double y1, double x2, double y2, Kiv::Color*, double) override {
        lines.push_back(Num(x1) + "," + Num(y1) + "-" + Num(x2) + "," + Num(y2));
    }
    // Rectangles and polygons leave no trace in lines; an empty list doesn't mean that nothing was
    // drawn.
    void DrawRect(double, double, double, double, Kiv::Color*, Kiv::Color*, double) override {}
    void DrawPolygon(Kiv::Array<Kiv::Point*>*, Kiv::Color*, Kiv::Color*, double) override {}
    std::vector<std::string> lines;
};

// Image backends "I1", "I2", ...; sheets "S1"; the others "C1" (clipping), "P1" (painter), "V1" (particles).
class FakeDrawingWindow : public FakePDWindow, public Kiv::PDDrawingWindow {
public:
    // The counter goes up before it is used, so the first layer is "I1" and sits at
    // imageLayers[0].
    Kiv::PDImageLayer* CreateImageLayer() override {
        auto* layer = new FakePDImageLayer(nullptr, Name('I', ++images));
        imageLayers.push_back(layer);
        return layer;
    }
    // Sheets count on their own and are not remembered here; a test has to reach them by name or
    // through the layer that asked for them.
    Kiv::PDSpriteSheet* CreateSheetLayer() override {
        return new FakePDSpriteSheet(nullptr, Name('S', ++sheets));
    }
    // Clipping, painter and particle layers share one counter, so the numbers follow the order of
    // creation across the three kinds: a clipping layer followed by a painter gives "C1" and "P2",
    // not "P1".
    Kiv::PDLayer* CreateClippingLayer() override { return new FakePDLayer(nullptr, Name('C', ++others)); }
    Kiv::PDPainterLayer* CreatePainterLayer() override {
        // Only the latest painter is remembered; a second one replaces the pointer. The same goes
        // for particles below.
        painter = new FakePDPainter(nullptr, Name('P', ++others));
        return painter;
    }
    Kiv::PDVorraParticlesLayer* CreateVorraParticlesLayer() override {
        particles = new FakePDParticles(nullptr, Name('V', ++others));
        return particles;
    }
    int images = 0, sheets = 0, others = 0;
    // Plain pointers in creation order. They don't keep the layers alive, so an entry may be used
    // only while something else still holds its layer.
    std::vector<FakePDImageLayer*> imageLayers;
    FakePDPainter* painter = nullptr;
    FakePDParticles* particles = nullptr;
};

// Registered resources load as fake textures of their registered size; loads are counted.
class ImageDevice : public NullDevice {
public:
    // An index outside the list throws std::out_of_range instead of reading past the end.
    Kiv::PDImageResource* GetImageResource(int index) override { return resources.at(index); }
    int GetImageResourceCount() override { return static_cast<int>(resources.size()); }
    Kiv::Image* LoadImage(Kiv::PDImageResource* resource, bool load) override {
        // Without load the image gets its resource but no texture, and loads stays as it is. That
        // lets a test tell an image that was merely described from one that was really loaded.
        if (!load) return new Kiv::Image(nullptr, Kiv::ImageRect{}, resource);
        ++loads;
        return new Kiv::Image(new FakeTexture(resource->GetWidth(), resource->GetHeight()), Kiv::ImageRect{},
                              resource);
    }
    // The index the device hands out is the position in this list, so it follows the order of the
    // Register calls.
    std::vector<Kiv::Ptr<Kiv::PDImageResource>> resources;
    int loads = 0;
};

class QuietController : public Kiv::Controller {
public:
    bool IsActive() override { return true; }
};

// The layer tree's fixture on a drawing window, with a device whose image registry the test fills.
class ImageLayerTest : public VisualTest {
protected:
    // The base fixture comes up first, then its screen, window and backend are replaced by ones
    // built on a FakeDrawingWindow. The steps build on each other: the window backend goes into
    // pdScreen before the Screen is made from it, and the Window is made from that Screen.
    void SetUp() override {
        VisualTest::SetUp();
        drawing = new FakeDrawingWindow();
        pdScreen = new FakePDScreen();
        pdScreen->window = drawing;
        screen = new Kiv::Screen(pdScreen);
        window = new Kiv::Window(screen);
        // The inherited backend is pointed at the new window too, so that code working through the
        // base fixture's field sees the same object as drawing.
        backend = drawing;
        device = new ImageDevice();
        controller = new QuietController();
        // The device and controller are put in place before ImageBase is initialised and before
        // the first layer is made.
        Kiv::Device::_Prepare(device, controller);
        Kiv::ImageBase::_KivInitClass();
        holder = new Kiv::Layer(window);
        window->AddLayer(holder, 0);
    }
    // Lets go in roughly the reverse order of SetUp: the layer first, then the class state of
    // ImageBase and Device, then the fixture's own references. The base fixture comes last, since
    // it was set up first.
    void TearDown() override {
        holder = nullptr;
        Kiv::ImageBase::_KivInitClass();
        Kiv::Device::_KivInitClass();
        device = nullptr;
        controller = nullptr;
        drawing = nullptr;
        VisualTest::TearDown();
    }

    // Registers one variant of name per size, then builds the registry.
    void Register(const char* name, std::vector<std::pair<int, int>> sizes) {
        // Each size becomes a resource of its own under the shared name: "ball" with {100, 50} and
        // {200, 100} gives "ball_100x50.png" and "ball_200x100.png", both named "ball".
        for (auto [w, h] : sizes) {
            std::string file = std::string(name) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            device->resources.push_back(
                new Kiv::PDImageResource(Kiv::Str::Create(file), Kiv::Str::Create(name), w, h));
        }
        // Resources pile up over several Register calls, so the class state is initialised again
        // before Init runs on the longer list. A test should therefore fetch its images after its
        // last Register call.
        Kiv::ImageBase::_KivInitClass();
        Kiv::ImageBase::Init();
    }
    static Kiv::Ptr<Kiv::Str> S(const char* text) { return Kiv::Str::Create(text); }
    // A loaded image without resource.
    static Kiv::Image* Loaded(int w, int h) {
        // Built directly and not through the device, so ImageDevice::loads doesn't count it.
        return new Kiv::Image(new FakeTexture(w, h), Kiv::ImageRect{}, nullptr);
    }
    // The width of the loaded variant an image (or a tile of it) draws from; -1 for none.
    static int VariantWidth(Kiv::Image* image) {
        // Null and unloaded images are sorted out before the texture is touched. The width
        // identifies a variant only if the registered sizes differ in width.
        return image && image->IsLoaded() ? image->GetTexture()->GetPixelWidth() : -1;
    }

    // A top-level layer (which fills the window) to hold the layers under test at their own sizes.
    Kiv::Ptr<Kiv::Layer> holder;
    // The same object as pdScreen->window, held under its full type so that tests can reach the
    // recorded layers and counters.
    Kiv::Ptr<FakeDrawingWindow> drawing;
    Kiv::Ptr<ImageDevice> device;
    Kiv::Ptr<QuietController> controller;
};

}  // namespace KivTest
