/*
 * Runs a small demo application on the framework. At launch it loads the saved counters, starts a
 * repeating one-second call and builds the window with its layers. Each repeat adds to the play
 * time, while each frame compares the swatches' tap total with the one last shown and rewrites the
 * label when it differs. The play time is written to storage on pause and on close.
 */
#include "KIV_DemoController.h"

#include <cstdio>
#include <string>

#include "KIV_ActivityManager.h"
#include "KIV_DemoRect.h"
#include "KIV_Device.h"
#include "KIV_Double.h"
#include "KIV_WeakDelegator.h"

namespace Tintwell {

using namespace Kiv;

bool DemoController::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_SECOND) return Controller::InvokeMethod(methodId, params);
    // The cast is unchecked, so the call must bring a Double as its first parameter.
    seconds += static_cast<Double*>(params->GetAt(0))->Get();
    return true;
}

// Sized from the window, so that every window shape shows the same screen.
void DemoController::BuildScreen() {
    double w = window->GetWidth();
    double h = window->GetHeight();
    Ptr<DemoRect> backdrop = new DemoRect(window, 0x1B2838);
    window->AddLayer(backdrop, 0);

    // The text keeps its share of the window at every size.
    double textScale = w / DESIGN_WIDTH;
    // A window 1280 wide gives a scale of 2 and so a title font of 6.0.
    Ptr<Font> titleFont = Font::CreateDefault(3.0 * textScale);
    Ptr<DemoLabel> title = new DemoLabel(window, titleFont, Color::White);
    backdrop->AddLayer(title, 1);
    title->SetText(Ptr<Str>(Str::Create("Tintwell")));
    // Comes after SetText, because the label gets its width from the text and cannot be centred
    // before.
    title->SetLocation((w - title->GetWidth()) / 2, h * 0.08);

    Ptr<DemoRect> panel = new DemoRect(window, 0x6E7F91);
    backdrop->AddLayer(panel, 1);
    panel->SetBounds(w * 0.1, h * 0.25, w * 0.8, h * 0.4);
    panel->SetTransparency(160);
    Ptr<DemoRect> stripe = new DemoRect(window, 0xFFFFFF);
    panel->AddLayer(stripe, 0);
    stripe->SetMargin(-0.1);
    stripe->SetHeight(h * 0.04);
    stripe->SetHorizontalParentAlignment(Layer::ALIGN_STRETCH);
    stripe->SetVerticalParentAlignment(Layer::ALIGN_FAR);
    Ptr<DemoRect> square = new DemoRect(window, 0xF2B33D);
    panel->AddLayer(square, 1);
    square->SetSize(w * 0.25);
    square->SetParentAlignment(Layer::ALIGN_CENTER);
    square->SetRotation(0.4);
    Ptr<DemoRect> hidden = new DemoRect(window, 0xFF0000);
    panel->AddLayer(hidden, 2);
    hidden->SetBounds(0, 0, w * 0.2, w * 0.2);
    hidden->SetVisibleFlag(false);

    swatches = new Array<DemoSwatch*>();
    double side = w / (SWATCH_COUNT + 2);
    // The space left over is split into one more gap than there are swatches, so the row has equal
    // margins. At a width of 640 the side is 80 and the gap 160 / 7, about 22.9.
    double gap = (w - SWATCH_COUNT * side) / (SWATCH_COUNT + 1);
    for (int i = 0; i < SWATCH_COUNT; ++i) {
        Ptr<DemoSwatch> swatch = new DemoSwatch(window, i);
        backdrop->AddLayer(swatch, 2);
        swatch->SetBounds(gap + i * (side + gap), h * 0.74, side, side);
        // Kept as well as added to the backdrop, so that GetTaps can sum the swatches.
        swatches->Add(swatch);
    }

    Ptr<Font> labelFont = Font::CreateDefault(1.5 * textScale);
    tapLabel = new DemoLabel(window, labelFont, Ptr<Color>(Color::RGB(0xC8D2DC)));
    backdrop->AddLayer(tapLabel, 1);
    tapLabel->SetTop(h * 0.88);
    // Needs both the swatches and the label. As shownTaps starts at -1, a total of 0 still counts
    // as new and the first text appears.
    ShowTaps();
}

int DemoController::GetTaps() const {
    int taps = 0;
    if (!swatches) return 0;
    for (DemoSwatch* swatch : *swatches)
        taps += swatch->GetTaps();
    return taps;
}

void DemoController::ShowTaps() {
    int taps = GetTaps();
    // Called every frame, so an unchanged total returns before any text is made or laid out.
    if (taps == shownTaps) return;
    shownTaps = taps;
    tapLabel->SetText(Ptr<Str>(Str::Create("Taps: " + std::to_string(taps))));
    // Centred again because a longer number, such as 10 after 9, can change the width.
    tapLabel->SetLeftLocation((window->GetWidth() - tapLabel->GetWidth()) / 2);
}

void DemoController::OnInitApp() {
    Device::SetFPS(Device::FPS_CLASS_IDLE, 40, Device::FPS_CLASS_FULL);
    Storage* storage = Device::GetStorage();
    Ptr<Str> launches = Str::Create(KEY_LAUNCHES);
    // A first launch finds no stored value, reads 0 and stores 1.
    storage->SetInt(launches, storage->GetInt(launches, 0) + 1);
    // Read before the clock starts, so new seconds add to the saved total instead of being
    // overwritten by it.
    seconds = storage->GetDouble(Ptr<Str>(Str::Create(KEY_SECONDS)), 0.0);
    clock =
        ActivityManager::RepeatCall(CreateWeakDelegator(METHOD_SECOND), 1.0, ACTIVITY_PAUSE_WHEN_INACTIVE);
    // Made here rather than while preloads are set up: the demo has no loading screen to run preload steps,
    // and a window made then would turn this initialisation into the first of them.
    window = new Window(Device::GetDefaultScreen());
    BuildScreen();
    std::fprintf(stderr,
                 "tintwell: demo application started (launch %d); the game's screens are not built yet\n",
                 storage->GetInt(launches, 0));
}

void DemoController::SaveSeconds() {
    Device::GetStorage()->SetDouble(Ptr<Str>(Str::Create(KEY_SECONDS)), seconds);
}

// The device saves the settings right after the controller's pause.
void DemoController::OnPause() {
    SaveSeconds();
}

void DemoController::OnCloseApp() {
    SaveSeconds();
    // Reports 0 touches when closing before a window was made.
    long long touches = window ? window->GetTouchEventCount() : 0;
    std::fprintf(stderr,
                 "tintwell: demo application closed after %d device frames, %lld touch events, %d taps\n",
                 frames, touches, GetTaps());
}

void DemoController::OnFrame(double) {
    ++frames;
    // Frames count even before the screen is built, but ShowTaps needs the label.
    if (tapLabel) ShowTaps();
}

}  // namespace Tintwell

namespace Kiv {

Controller* _CreateAppController() {
    return new Tintwell::DemoController();
}

}  // namespace Kiv
