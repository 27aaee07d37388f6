// A small application controller that stands in for the game until the game's controller exists: it
// starts through the whole launch sequence, counts its launches and seconds of play in the settings, saves
// when paused and reports when it closes. The tintwell program and the kernel tests run it.
#pragma once

#include "KIV_Controller.h"
#include "KIV_RepeatCall.h"

namespace Tintwell {

class DemoController : public Kiv::Controller {
public:
    static constexpr int METHOD_SECOND = Kiv::METHOD_APPLICATION_FIRST;
    static constexpr const char* KEY_LAUNCHES = "demo.launches";
    static constexpr const char* KEY_SECONDS = "demo.seconds";

    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;
    void OnInitApp() override;
    void OnPause() override;
    void OnCloseApp() override;
    void OnFrame(double seconds) override;

    int GetFrames() const { return frames; }

private:
    void SaveSeconds();

    Kiv::Ptr<Kiv::RepeatCall> clock;
    int frames = 0;
    double seconds = 0;
};

}  // namespace Tintwell
