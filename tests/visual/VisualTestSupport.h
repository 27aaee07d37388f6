// Test doubles of the layer tree's tests: a backend that logs what the portable layers send it, a window
// backend and a screen that hand them out, a probe layer that logs the touches and keys it receives, and a
// fixture with a 640 × 960 window on a manual millisecond tick.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KIV_ActivityManager.h"
#include "KIV_Clickable.h"
#include "KIV_Device.h"
#include "KIV_Layer.h"
#include "KIV_Library.h"
#include "KIV_PDRectLayer.h"
#include "KIV_PDScreen.h"
#include "KIV_PDTextLayer.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_PDWindow.h"
#include "KIV_Popup.h"
#include "KIV_Screen.h"
#include "KIV_Window.h"

namespace KivTest {

// std::to_string gives six decimals, of which the trailing zeros go and then a bare point:
// 2.500000 becomes "2.5" and 640.000000 becomes "640". The point stops the search, so zeros before
// it stay. Differences below a millionth are lost, and negative zero comes out as "-0".
inline std::string Num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// Logs every call as one line, into the log shared by the whole fake window.
class FakePDLayer : public virtual Kiv::PDLayer {
public:
    // The log is borrowed and has to outlive the layer. It may be null, in which case the layer
    // keeps its state without logging.
    FakePDLayer(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}

    void SetVisibleFlag(bool v) override {
        visible = v;
        Log("visible " + std::to_string(v));
    }
    void SetTransparency(int t) override {
        transparency = t;
        Log("transparency " + std::to_string(t));
    }
    void SetRotation(double r) override { Log("rotation " + Num(r)); }
    // The values are kept as well as logged, so a test can read the latest placement without
    // searching the log.
    void SetBounds(double l, double t, double w, double h) override {
        left = l;
        top = t;
        width = w;
        height = h;
        Log("bounds " + Num(l) + " " + Num(t) + " " + Num(w) + " " + Num(h));
    }
    // Children have to be FakePDLayers, since the cast result is used unchecked. It is a
    // dynamic_cast because PDLayer is a virtual base, from which static_cast cannot go down.
    void AddLayer(Kiv::PDLayer* child, int z) override {
        Log("add " + dynamic_cast<FakePDLayer*>(child)->name + " " + std::to_string(z));
    }
    void RemoveLayer(Kiv::PDLayer* child) override {
        Log("remove " + dynamic_cast<FakePDLayer*>(child)->name);
    }
    void Log(const std::string& line) {
        if (log) log->push_back(name + ": " + line);
    }

    std::vector<std::string>* log;
    std::string name;
    bool visible = true;
    int transparency = 255;
    double left = 0, top = 0, width = 0, height = 0;
};

class FakePDRectLayer : public FakePDLayer, public Kiv::PDRectLayer {
public:
    using FakePDLayer::FakePDLayer;
    // Colours are stored but not logged, so logs that tests compare hold no lines for them.
    void SetColor(Kiv::Color* c) override { color = c; }
    // A Ptr keeps the colour alive, so a test can compare the object itself and not just its
    // value.
    Kiv::Ptr<Kiv::Color> color;
};

class FakePDTextLayer : public FakePDLayer, public Kiv::PDTextLayer {
public:
    using FakePDLayer::FakePDLayer;
    // Like the colour, text and font are only stored; the size below follows from the stored text
    // at once.
    void SetText(Kiv::Str* t) override { text = t->GetString(); }
    void SetFont(Kiv::Font* f) override { font = f; }
    void SetColor(Kiv::Color* c) override { color = c; }
    double GetTextWidth() override { return 10.0 * static_cast<double>(text.size()); }
    // An empty text has no height, though a measurer may give a line height for it.
    double GetTextHeight() override { return text.empty() ? 0 : 20; }
    std::string text;
    Kiv::Ptr<Kiv::Font> font;
    Kiv::Ptr<Kiv::Color> color;
};

// Backends are named by the order of their creation: "L1", "L2", ...; markers "R1", texts "T1".
class FakePDWindow : public Kiv::PDWindow {
public:
    void SetEnabledFlag(bool) override {}
    // 12 and 18 differ from the 10 and 20 of FakePDTextLayer, so a size tells which of the two
    // measured it.
    Kiv::Size* MeasureText(Kiv::Str* text, Kiv::Font*) override {
        return new Kiv::Size(text->GetLength() * 12, 18);
    }
    double GetDPI() override { return 320; }
    double GetComfortTouchSize() override { return 80; }
    double GetWidth() override { return width; }
    double GetHeight() override { return height; }
    // Setting allowCapture to false lets a test play a platform that refuses the capture.
    bool SetCapture() override { return allowCapture; }
    void ReleaseCapture() override {}
    // topLevel holds plain pointers in the order of adding and ignores z, which appears only in
    // the log.
    void AddLayer(Kiv::PDLayer* layer, int z) override {
        topLevel.push_back(layer);
        log.push_back("window: add " + dynamic_cast<FakePDLayer*>(layer)->name + " " + std::to_string(z));
    }
    void RemoveLayer(Kiv::PDLayer* layer) override {
        std::erase(topLevel, layer);
        log.push_back("window: remove " + dynamic_cast<FakePDLayer*>(layer)->name);
    }
    // The counter is raised before it is used, so the first layer is "L1". Rendered layers are
    // made here too and share the numbering.
    Kiv::PDLayer* CreateLayer() override { return new FakePDLayer(&log, Name('L', ++layers)); }
    Kiv::PDRectLayer* CreateRectLayer() override {
        auto* rect = new FakePDRectLayer(&log, Name('R', ++rects));
        // The list records creation order and is not shortened when a layer goes away, so an entry
        // is usable only while something else keeps that backend alive.
        rectLayers.push_back(rect);
        return rect;
    }
    Kiv::PDTextLayer* CreateTextLayer() override {
        auto* text = new FakePDTextLayer(&log, Name('T', ++texts));
        textLayers.push_back(text);
        return text;
    }
    Kiv::PDLayer* CreateRenderedLayer() override { return CreateLayer(); }
    static std::string Name(char kind, int number) {
        std::string name(1, kind);
        name.append(std::to_string(number));
        return name;
    }

    double width = 640;
    double height = 960;
    bool allowCapture = true;
    int layers = 0, rects = 0, texts = 0;
    // The layers made here write into this vector through its address, so the window has to
    // outlive them.
    std::vector<std::string> log;
    std::vector<Kiv::PDLayer*> topLevel;
    std::vector<FakePDRectLayer*> rectLayers;
    std::vector<FakePDTextLayer*> textLayers;
};

class FakePDScreen : public Kiv::PDScreen {
public:
    int GetWidth() override { return 640; }
    int GetHeight() override { return 960; }
    double GetScreenBase() override { return 800; }
    bool IsRotatable() override { return true; }
    // Hands out the same window on each call. A test that wants another backend replaces the field
    // before it creates the Window.
    Kiv::PDWindow* CreateWindow(Kiv::PDWindowSite* windowSite) override {
        site = windowSite;
        return window;
    }
    // Each call is recorded in order, so a test can see repeated or needless switching and not
    // just the final state.
    void SetKeepScreenOn(bool on) override { keepOn.push_back(on); }

    Kiv::Ptr<FakePDWindow> window = new FakePDWindow();
    Kiv::Ptr<Kiv::PDWindowSite> site;
    std::vector<bool> keepOn;
};

// What each probe answers, per phase and pass; everything else is false.
struct Answers {
    bool previewBegin = false;
    bool begin = false;
    bool move = false;
    bool end = false;
    bool key = false;
};

// Logs "name preview|normal begin|move|end|cancel x,y" for every touch it is offered while enabled.
class Probe : public Kiv::Layer {
public:
    Probe(Kiv::Visual* owner, std::vector<std::string>* log, std::string name)
        : Layer(owner), log(log), name(std::move(name)) {}

    bool OnPreviewSingleTouchBegin(Kiv::SingleTouchEvent* e) override {
        return Note("preview begin", e, answers.previewBegin);
    }
    // Moves, ends and cancels in the preview pass have no field in Answers and are always answered
    // with false.
    bool OnPreviewSingleTouchMove(Kiv::SingleTouchEvent* e) override {
        return Note("preview move", e, false);
    }
    bool OnPreviewSingleTouchEnd(Kiv::SingleTouchEvent* e) override { return Note("preview end", e, false); }
    bool OnPreviewSingleTouchCancel(Kiv::SingleTouchEvent* e) override {
        return Note("preview cancel", e, false);
    }
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent* e) override { return Note("begin", e, answers.begin); }
    bool OnSingleTouchMove(Kiv::SingleTouchEvent* e) override { return Note("move", e, answers.move); }
    bool OnSingleTouchEnd(Kiv::SingleTouchEvent* e) override { return Note("end", e, answers.end); }
    bool OnSingleTouchCancel(Kiv::SingleTouchEvent* e) override { return Note("cancel", e, false); }
    // The key is logged whatever the answer, so the log also shows the probes that were asked and
    // declined.
    bool OnKeyDown(int key) override {
        log->push_back(name + " key " + std::to_string(key));
        return answers.key;
    }
    void OnCaptureCanceled() override { log->push_back(name + " capture canceled"); }
    // Counted and not logged, so changes of size do not mix with the touches that a test compares.
    void OnSize() override { ++sizeChanges; }
    void OnLeaveResizingMode() override { log->push_back(name + " leaves resizing"); }

    // Writes a line such as "a begin 10,20.5". The line is logged before onTouch runs, so anything
    // the callback causes comes after it. The answer was read by the caller beforehand, so a
    // callback that changes answers affects later touches but not this one.
    bool Note(const char* what, Kiv::SingleTouchEvent* e, bool answer) {
        log->push_back(name + " " + what + " " + Num(e->GetX()) + "," + Num(e->GetY()));
        if (onTouch) onTouch(e);
        return answer;
    }

    std::vector<std::string>* log;
    std::string name;
    Answers answers;
    int sizeChanges = 0;
    std::function<void(Kiv::SingleTouchEvent*)> onTouch;
};

// A popup that shows at once and hides by destroying itself.
class TestPopup : public Kiv::Popup {
public:
    TestPopup(Kiv::Visual* owner, std::vector<std::string>* log) : Popup(owner), log(log) {}
    bool OnShow(Kiv::Popup*) override { return show; }
    // The popup is destroyed as part of hiding, so a test must not rely on it staying usable
    // afterwards.
    void OnHide() override { DestroyPopup(); }
    void OnHideAnimated(Kiv::Popup*) override { log->push_back("popup hides"); }
    // Answering false records the touch without claiming it.
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent* e) override {
        log->push_back("popup begin " + Num(e->GetX()) + "," + Num(e->GetY()));
        return false;
    }
    std::vector<std::string>* log;
    bool show = true;
};

// Counts the taps it receives (a begin and an end on it).
class TapCounter : public Kiv::Clickable {
public:
    explicit TapCounter(Kiv::Visual* owner) : Clickable(owner) {}
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent*) override { return true; }
    // The count goes up at the end of a touch, so one that begins here and is then cancelled adds
    // nothing.
    bool OnSingleTouchEnd(Kiv::SingleTouchEvent*) override {
        ++taps;
        return true;
    }
    int taps = 0;
};

// An inline variable is one object for the whole test program, so the tick function and the
// fixture share it in each source file that includes this header.
inline uint32_t g_testTick = 1000;
inline uint32_t TestTick() {
    return g_testTick;
}

class LibraryEnvironment : public ::testing::Environment {
public:
    // Runs once before the first test, provided the environment has been registered with the test
    // framework.
    void SetUp() override { Kiv::_InitLibrary(); }
};

// A window of 640 × 960 on a fake screen; the framework's tick moves only with Advance.
class VisualTest : public ::testing::Test {
protected:
    // The class state is initialised again for each test, so nothing carries over from the one
    // before. The tick source is installed before the screen and window are made, so a time read
    // during their construction is already the test's.
    void SetUp() override {
        Kiv::Device::_KivInitClass();
        Kiv::ActivityManager::_KivInitClass();
        g_testTick = 1000;
        clock = 0;
        Kiv::_SetTickSource(&TestTick);
        pdScreen = new FakePDScreen();
        screen = new Kiv::Screen(pdScreen);
        window = new Kiv::Window(screen);
        backend = pdScreen->window;
    }
    // The touch test is stopped while the window still exists. The references are dropped before
    // DeleteUnused, so that it finds these objects unused, and the tick source goes last, so that
    // code running during deletion still reads the test's tick.
    void TearDown() override {
        window->StopTouchTest();
        screen = nullptr;
        window = nullptr;
        pdScreen = nullptr;
        Kiv::ActivityManager::_KivInitClass();
        Kiv::Object::DeleteUnused();
        Kiv::_SetTickSource(nullptr);
    }

    // Moves the tick and runs the activities and the window's frame, in steps of at most 1/60 s.
    void Advance(double seconds) {
        // Repeated subtraction leaves rounding remains, and the small limit keeps them from
        // causing an extra frame. Advance(0.04) makes two steps of 1/60 s and one of about 0.0067
        // s.
        while (seconds > 1e-9) {
            double dt = seconds < 1.0 / 60 ? seconds : 1.0 / 60;
            clock += dt;
            // The tick is rounded from the total time and not summed from rounded steps. Three
            // frames give 1017, 1033 and 1050; adding 17 each time would drift to 1051. It moves
            // before the activities and the frame run, so both see the new time.
            g_testTick = 1000 + static_cast<uint32_t>(clock * 1000 + 0.5);
            Kiv::ActivityManager::ProcessTimedObjects(dt);
            window->HandleFrame(dt);
            seconds -= dt;
        }
    }

    // A probe under parent (a top-level layer when parent is null) at the given bounds.
    Probe* AddProbe(const std::string& name, Kiv::Layer* parent, double l, double t, double w, double h,
                    int z = 0) {
        // The Ptr keeps the probe alive until it has been added. The plain pointer returned is
        // valid after that only as long as the probe stays in the tree.
        Kiv::Ptr<Probe> probe = new Probe(window, &log, name);
        if (parent) {
            parent->AddLayer(probe, z);
        } else {
            window->AddLayer(probe, z);
        }
        probe->SetBounds(l, t, w, h);
        return probe;
    }

    // Swapping exchanges the contents and leaves the vector itself in place, so the probes'
    // pointers to the log stay valid and the next call returns only newer lines.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

public:
    Kiv::Ptr<FakePDScreen> pdScreen;
    Kiv::Ptr<Kiv::Screen> screen;
    Kiv::Ptr<Kiv::Window> window;
    // The same object as pdScreen->window. TearDown leaves this reference standing, so the
    // window's log still exists when the deletion of layers writes its last lines.
    Kiv::Ptr<FakePDWindow> backend;
    std::vector<std::string> log;
    // Seconds passed since SetUp, kept unrounded as the base of the tick.
    double clock = 0;
};

}  // namespace KivTest
