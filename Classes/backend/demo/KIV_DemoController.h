// A small application controller that stands in for the game until the game's controller exists: it
// starts through the whole launch sequence, shows a window with a few layers (a backdrop, a title, a faded
// panel with a turned square, a row of colour swatches to tap and a tap counter), counts its launches and
// seconds of play in the settings, saves when paused and reports when it closes. The tintwell program and
// the kernel tests run it.
#pragma once

#include "KIV_Controller.h"
#include "KIV_DemoLabel.h"
#include "KIV_DemoSwatch.h"
#include "KIV_RepeatCall.h"
#include "KIV_Window.h"

namespace Tintwell {

class DemoController : public Kiv::Controller {
public:
    static constexpr int METHOD_SECOND = Kiv::METHOD_APPLICATION_FIRST;
    static constexpr const char* KEY_LAUNCHES = "demo.launches";
    static constexpr const char* KEY_SECONDS = "demo.seconds";

    static constexpr int SWATCH_COUNT = 6;
    static constexpr double DESIGN_WIDTH = 640;

    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;
    void OnInitApp() override;
    void OnPause() override;
    void OnCloseApp() override;
    void OnFrame(double seconds) override;

    int GetFrames() const { return frames; }
    Kiv::Window* GetWindow() const { return window; }
    // Taps on all swatches together.
    int GetTaps() const;

private:
    void SaveSeconds();
    void BuildScreen();
    void ShowTaps();

    Kiv::Ptr<Kiv::RepeatCall> clock;
    Kiv::Ptr<Kiv::Window> window;
    Kiv::Ptr<Kiv::Array<DemoSwatch*>> swatches;
    Kiv::Ptr<DemoLabel> tapLabel;
    int shownTaps = -1;
    int frames = 0;
    double seconds = 0;
};

}  // namespace Tintwell
