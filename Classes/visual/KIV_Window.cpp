/*
 * Runs one window: it keeps the z-ordered list of top-level layers in step with the backend
 * window, routes touches, keys and wheel turns to them, manages the current popup and does the
 * work of each frame. Touch input updates a single touch in progress and goes to Dispatch, which
 * offers it in a preview pass and, if nobody took it, in a normal pass. Loops that call into
 * layers walk a copy of the list, because a callback may add or remove layers. Initialize has to
 * run first, since it creates the backend window and the list.
 */
#include "KIV_Window.h"

#include <cmath>
#include <string>

#include "KIV_ActivityManager.h"
#include "KIV_Clickable.h"
#include "KIV_Device.h"
#include "KIV_KeyCodes.h"
#include "KIV_Popup.h"
#include "KIV_WeakDelegator.h"
#include "KIV_WindowPDSite.h"

namespace Kiv {

namespace {

// The frame counter: four white copies around one black copy give black text with a white outline.
struct FPSPlane {
    double x;
    double y;
    bool black;
    int z;
};
// The black copy at (1, 1) lies one unit from each white one in both directions, so white shows on
// every side. SetFPSText pairs entry i with layer i, so the order must match the creation order.
constexpr FPSPlane FPS_PLANES[] = {
    {0, 0, false, Window::FPS_OUTLINE_Z}, {2, 0, false, Window::FPS_OUTLINE_Z},
    {0, 2, false, Window::FPS_OUTLINE_Z}, {2, 2, false, Window::FPS_OUTLINE_Z},
    {1, 1, true, Window::FPS_TEXT_Z},
};

// The white outer square shows as a border of (10 - 8) / 2 = 1 around the black inner one, visible
// on light and dark ground.
constexpr double TEST_MARKER_OUTER = 10;
constexpr double TEST_MARKER_INNER = 8;
// A blind drag advances by this fraction of its path per step, at random within the range.
constexpr double TEST_DRAG_STEP_MIN = 0.05;
// A step near 0.35 finishes the drag in 3 moves, one near 0.05 takes about 20.
constexpr double TEST_DRAG_STEP_MAX = 0.35;

}  // namespace

Window::Window(Screen* windowScreen) {
    Initialize(windowScreen);
}

Window::~Window() = default;

// May run once per window: the first assertion fails if a backend window already exists.
void Window::Initialize(Screen* windowScreen) {
    KIV_ASSERT(pdWindow == nullptr);
    KIV_ASSERT(windowScreen != nullptr);
    site = new WindowPDSite(this);
    screen = windowScreen;
    pdWindow = windowScreen->GetPDScreen()->CreateWindow(site);
    KIV_ASSERT(pdWindow != nullptr);
    layers = new Array<Layer*>();
    enabled = true;
    Ptr<Size> w = pdWindow->MeasureText(Ptr<Str>(Str::Create("W")), Ptr<Font>(Font::CreateDefault(1.0)));
    baseFontSize = w->GetHeight();
    double dpi = pdWindow->GetDPI();
    // Rounded to a whole factor and never below 1: a dpi of 1.5 units gives 2, one of 0.4 units
    // gives 0 and is raised to 1.
    scaleDPI = std::round(dpi / DPI_UNIT);
    if (scaleDPI < 1) scaleDPI = 1;
    double screenW = windowScreen->GetWidth();
    double screenH = windowScreen->GetHeight();
    // The pixel diagonal by Pythagoras, divided by dpi: 300 × 400 at 100 dpi is 500 / 100 = 5
    // inches.
    diagonalInch = std::sqrt(screenW * screenW + screenH * screenH) / dpi;
    width = pdWindow->GetWidth();
    height = pdWindow->GetHeight();
    active = true;
    displayFPS = false;
    frameCount = 0;
    touchCounter = 0;
    restartTouch = false;
    keepScreenMode = KEEP_SCREEN_DEFAULT;
    // Comes last, so the screen is handed a window whose fields are all set.
    windowScreen->WindowAttached(this);
}

// The delayed call made by ScheduleTestStep comes back here by its method id; other ids belong to
// the base class.
bool Window::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_PROCESS_TOUCH_TEST) return Visual::InvokeMethod(methodId, params);
    ProcessTouchTest();
    return true;
}

// --- Top-level layers ---

// The popup is skipped where it lies: top-most layers (above its z) follow it in the list.
Layer* Window::GetLayerAt(int index) {
    KIV_ASSERT(index >= 0 && index < GetLayerCount());
    // With the list A, popup, T the popup index is 1, so index 0 gives A and index 1 is moved on
    // to T. GetLayerCount returns 2 to match.
    int popupIndex = PopupIndex();
    return layers->GetAt(popupIndex >= 0 && index >= popupIndex ? index + 1 : index);
}

int Window::GetLayerCount() {
    return layers->GetCount() - (PopupIndex() >= 0 ? 1 : 0);
}

int Window::PopupIndex() const {
    return popup ? layers->IndexOf(popup) : -1;
}

// In front of the first layer of greater or equal z: among equal z the newest lies lowest.
void Window::InsertLayer(Layer* layer, int z) {
    int index = 0;
    // Inserting z 5 into layers of z 0, 5, 5 stops at index 1, beneath both existing fives.
    while (index < layers->GetCount() && layers->GetAt(index)->zOrder < z)
        ++index;
    layers->Insert(index, layer);
    layer->zOrder = z;
}

// The layer must be made for this window and be free: neither a child nor already top-level. It is
// stretched over the whole window whatever bounds it had before.
void Window::AddLayer(Layer* layer, int z) {
    KIV_ASSERT(layer != nullptr);
    KIV_ASSERT(z >= 0);
    KIV_ASSERT(layer->parent == nullptr);
    KIV_ASSERT(!layer->topLevel);
    KIV_ASSERT(layer->GetReferredWindow() == this);
    InsertLayer(layer, z);
    pdWindow->AddLayer(layer->pdLayer, z);
    layer->topLevel = true;
    layer->SetBounds(0, 0, width, height);
    if (layer->IsActive()) layer->SetActiveState(true);
}

void Window::RemoveLayer(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    KIV_ASSERT(layer->parent == nullptr);
    KIV_ASSERT(layer->topLevel && layers->Contains(layer));
    // The list may hold the last reference, and the layer is still needed for the calls below.
    Ptr<Layer> keep = layer;
    // The flag is set on the capture layer and all its ancestors, so this also catches a capture
    // held deep inside the removed layer.
    if (layer->hasCapture) ReleaseCapture();
    // Read before detaching, because afterwards the layer may no longer count as active and would
    // miss its deactivation.
    bool wasActive = layer->IsActive();
    layers->Remove(layer);
    pdWindow->RemoveLayer(layer->pdLayer);
    layer->topLevel = false;
    if (wasActive) layer->SetActiveState(false);
    layer->OnDetached();
}

// Moves a layer to another z without detaching it: there is no activity change and no OnDetached
// call, so to the layer nothing has happened.
void Window::ReinsertLayer(Layer* layer, int z) {
    Ptr<Layer> keep = layer;
    layers->Remove(layer);
    pdWindow->RemoveLayer(layer->pdLayer);
    InsertLayer(layer, z);
    pdWindow->AddLayer(layer->pdLayer, z);
}

Layer* Window::HitTestLayer(double x, double y) {
    if (!IsInside(x, y)) return nullptr;
    // Later entries lie higher, so searching from the end finds the topmost hit first. The popup
    // is left out because touch and wheel handling test it separately.
    for (int i = layers->GetCount() - 1; i >= 0; --i) {
        Layer* layer = layers->GetAt(i);
        if (layer == popup) continue;
        if (Layer* hit = layer->HitTest(x - layer->GetLeft(), y - layer->GetTop())) return hit;
    }
    return nullptr;
}

// --- State ---

void Window::SetEnabledFlag(bool value) {
    if (value == enabled) return;
    enabled = value;
    pdWindow->SetEnabledFlag(value);
}

void Window::SetWindowActive(bool value) {
    if (value == active) return;
    // The frame count restarts on activation, so the inactive time does not spoil the next figure.
    if (value) {
        active = true;
        if (fpsLayers) SetFPSText(Str::Empty);
        frameCount = 0;
        fpsTime = 0;
        SetActiveState(true);
        return;
    }
    // The touch has to be cancelled while the window still counts as active: HandleTouchPass
    // delivers nothing once active is false, and layers would never learn that their touch ended.
    HandleSingleTouchCancel();
    ReleaseCapture();
    active = false;
    SetActiveState(false);
    KIV_ASSERT(captureLayer == nullptr);
}

void Window::SetActiveState(bool value) {
    ActivateOwnedObjects(value);
    // A layer added by a callback is not in this copy; AddLayer sees to its activity itself.
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy)
        layer->SetActiveState(value);
}

void Window::PauseWindowAndLayers() {
    OnPause();
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy)
        layer->OnPause();
}

// --- Touches ---

// The kernel and the window compare sizes in different precisions and a desktop resize can land between
// them, so a position outside the window is dropped rather than trusted.
bool Window::HandleSingleTouchBegin(double x, double y, int stilusType, int clickCount) {
    if (!IsInside(x, y) || !enabled) return false;
    if (focusRing) focusRing->Hide();
    // Handlers thus see the old touch cancelled before the new one begins; two touches never
    // overlap.
    if (currentTouch) HandleSingleTouchCancel();
    delayedTouches = nullptr;
    // The id counts events, not touches: in a new window a begin, a move and an end carry 1, 2 and
    // 3.
    currentTouch =
        new SingleTouchEvent(++touchCounter, SingleTouchEvent::TOUCH_BEGIN, x, y, stilusType, clickCount);
    return Dispatch(currentTouch);
}

bool Window::HandleSingleTouchMove(double x, double y) {
    if (!enabled || !currentTouch || !IsInside(x, y)) return false;
    // The same event object is rewritten for each move, so whoever wants to keep an earlier state
    // has to copy it, as DelayCurrentTouchEvent does.
    currentTouch->SetId(++touchCounter);
    currentTouch->SetPhase(SingleTouchEvent::TOUCH_MOVE);
    currentTouch->SetPosition(x, y);
    return Dispatch(currentTouch);
}

bool Window::HandleSingleTouchEnd() {
    if (!enabled || !currentTouch) return false;
    Ptr<SingleTouchEvent> event = currentTouch;
    event->SetId(++touchCounter);
    event->SetPhase(SingleTouchEvent::TOUCH_END);
    // Cleared before dispatch, so a handler of the end finds no touch in progress and may not
    // delay or restart it. The event keeps the last known position.
    currentTouch = nullptr;
    return Dispatch(event);
}

bool Window::HandleSingleTouchCancel() {
    if (!enabled || !currentTouch) return false;
    Ptr<SingleTouchEvent> event = currentTouch;
    event->SetId(++touchCounter);
    event->SetPhase(SingleTouchEvent::TOUCH_CANCEL);
    currentTouch = nullptr;
    // A cancelled touch also loses its held-back events, whereas a normal end leaves them for
    // FlushTouchEvents.
    delayedTouches = nullptr;
    return Dispatch(event);
}

bool Window::HandleWheel(double x, double y, double dx, double dy) {
    if (!active || !enabled || !IsInside(x, y)) return false;
    Ptr<Layer> target;
    // A popup claims the wheel for itself: when none of its parts is hit, the popup is the target,
    // and layers beneath get nothing.
    if (Ptr<Popup> current = popup) {
        target = current->HitTest(x - current->GetLeft(), y - current->GetTop());
        if (!target) target = current.Get();
    } else {
        target = HitTestLayer(x, y);
    }
    // Climbs from the target through its parents until one takes the turn. A disabled or
    // touch-transparent layer is passed over, but its parents are still asked.
    for (Ptr<Layer> layer = target; layer; layer = layer->parent) {
        if (layer->IsEnabled() && !layer->IsTouchTransparent() && layer->OnWheel(dx, dy)) return true;
    }
    return false;
}

// The handler itself checks just the enabled state; without this test an inactive window would
// record a touch that HandleTouchPass then refuses to deliver.
bool Window::SimulateTouchBegin(double x, double y, int stilusType, int clickCount) {
    return active && HandleSingleTouchBegin(x, y, stilusType, clickCount);
}

bool Window::SimulateTouchMove(double x, double y) {
    return active && HandleSingleTouchMove(x, y);
}

bool Window::SimulateTouchEnd() {
    return active && HandleSingleTouchEnd();
}

bool Window::SimulateTouchCancel() {
    return active && HandleSingleTouchCancel();
}

bool Window::HandleTouchEvent(TouchEvent* event) {
    auto* single = dynamic_cast<SingleTouchEvent*>(event);
    KIV_ASSERT(single != nullptr);
    return Dispatch(single);
}

bool Window::Dispatch(SingleTouchEvent* event) {
    KIV_ASSERT(event->GetPhase() >= SingleTouchEvent::TOUCH_BEGIN &&
               event->GetPhase() <= SingleTouchEvent::TOUCH_CANCEL);
    // A handler may end or replace the current touch while this event is still being offered.
    Ptr<SingleTouchEvent> keep = event;
    if (keepScreenMode == KEEP_SCREEN_WHILE_TOUCHED) RecordTouchForKeepScreen();
    for (;;) {
        bool taken = HandleTouchPass(event, true) || HandleTouchPass(event, false);
        // A handler asked for a restart: the result so far is dropped and both passes run again
        // with the same event. The flag is cleared first, so one request gives one repetition.
        if (!restartTouch) return taken;
        restartTouch = false;
    }
}

// Gives the layer a copy in its own coordinates: an event at (50, 40) reaches a layer offset by
// (30, 10) as (20, 30). The original stays in window coordinates for the next candidate.
bool Window::OfferShifted(Layer* layer, TouchEvent* event, bool bubble, bool preview) {
    Ptr<Point> offset = layer->GetOffsetFromParent(nullptr);
    Ptr<TouchEvent> copy = event->CreateCopyWithOffset(-offset->GetX(), -offset->GetY());
    return layer->HandleTouchEvent(copy, bubble, preview);
}

bool Window::OfferHandlers(Array<Layer*>* handlers, SingleTouchEvent* event, bool preview) {
    if (!handlers) return false;
    Ptr<Array<Layer*>> copy = handlers->Copy();
    for (Layer* layer : *copy) {
        if (OfferShifted(layer, event, false, preview)) return true;
    }
    return false;
}

bool Window::OfferPopup(SingleTouchEvent* event, bool preview) {
    Ptr<Popup> current = popup;
    Layer* target = current->HitTest(event->GetX() - current->GetLeft(), event->GetY() - current->GetTop());
    // A touch beside the popup's parts still goes to the popup itself, which can react to it.
    if (!target) target = current;
    return OfferShifted(target, event, true, preview);
}

// The first step that takes the event ends the pass; in the normal pass the capture layer and the popup
// answer for everything beneath them.
bool Window::HandleTouchPass(SingleTouchEvent* event, bool preview) {
    // Tested in each pass, since a handler in the preview pass may have disabled or deactivated
    // the window.
    if (!active || !enabled) return false;
    Device::RedrawNeeded();
    if (OfferHandlers(firstHandlers, event, preview)) return true;
    if (captureLayer) {
        bool taken = OfferShifted(Ptr<Layer>(captureLayer), event, false, preview);
        // In the preview pass an untaken event goes on to the popup and the hit layer; in the
        // normal pass the capture layer's answer is final, even when it is no.
        if (taken || !preview) return taken;
    }
    if (popup) {
        bool taken = OfferPopup(event, preview);
        if (taken || !preview) return taken;
    }
    if (Ptr<Layer> hit = HitTestLayer(event->GetX(), event->GetY())) {
        if (OfferShifted(hit, event, true, preview)) return true;
    }
    if (CallOwnHandler(event, preview)) return true;
    return OfferHandlers(finalHandlers, event, preview);
}

bool Window::CallOwnHandler(SingleTouchEvent* event, bool preview) {
    switch (event->GetPhase()) {
        case SingleTouchEvent::TOUCH_BEGIN:
            return preview ? OnPreviewSingleTouchBegin(event) : OnSingleTouchBegin(event);
        case SingleTouchEvent::TOUCH_MOVE:
            return preview ? OnPreviewSingleTouchMove(event) : OnSingleTouchMove(event);
        case SingleTouchEvent::TOUCH_END:
            return preview ? OnPreviewSingleTouchEnd(event) : OnSingleTouchEnd(event);
        // Dispatch has asserted the phase range, so what remains here is the cancel.
        default:
            return preview ? OnPreviewSingleTouchCancel(event) : OnSingleTouchCancel(event);
    }
}

// --- Touch routing aids ---

bool Window::SetCaptureLayer(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    KIV_ASSERT(layer->GetReferredWindow() == this);
    // The former capture ends even if the new one is then refused, because the layer is inactive,
    // hidden or disabled or the backend declines.
    ReleaseCapture();
    if (!layer->IsActive() || !layer->IsVisible() || !layer->IsEnabled()) return false;
    if (!pdWindow->SetCapture()) return false;
    captureLayer = layer;
    MarkCaptureChain(layer, true);
    return true;
}

void Window::ReleaseCapture() {
    if (!captureLayer) return;
    Ptr<Layer> former = captureLayer;
    // Cleared before the callback, so a nested ReleaseCapture returns at once and
    // OnCaptureCanceled may start a new capture.
    captureLayer = nullptr;
    MarkCaptureChain(former, false);
    pdWindow->ReleaseCapture();
    former->OnCaptureCanceled();
}

void Window::MarkCaptureChain(Layer* layer, bool mark) {
    for (Layer* l = layer; l; l = l->parent)
        l->hasCapture = mark;
}

// These handlers are asked before the capture layer and the popup, without a hit test, so they
// also see touches outside their bounds.
void Window::RegisterFirstTouchEventHandler(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    if (!firstHandlers) firstHandlers = new Array<Layer*>();
    firstHandlers->Add(layer);
}

void Window::RegisterFinalTouchEventHandler(Layer* layer) {
    KIV_ASSERT(layer != nullptr);
    if (!finalHandlers) finalHandlers = new Array<Layer*>();
    finalHandlers->Add(layer);
}

void Window::UnregisterTouchEventHandler(Layer* layer) {
    if (firstHandlers) firstHandlers->Remove(layer);
    if (finalHandlers) finalHandlers->Remove(layer);
}

void Window::DelayCurrentTouchEvent() {
    KIV_ASSERT(currentTouch != nullptr);
    KIV_ASSERT(currentTouch->GetPhase() == SingleTouchEvent::TOUCH_BEGIN ||
               currentTouch->GetPhase() == SingleTouchEvent::TOUCH_MOVE);
    if (!delayedTouches) delayedTouches = new Array<SingleTouchEvent*>();
    // A copy is needed because the next move overwrites currentTouch in place.
    delayedTouches->Add(static_cast<SingleTouchEvent*>(currentTouch->CreateCopyWithOffset(0, 0)));
}

void Window::FlushTouchEvents() {
    if (!delayedTouches) return;
    Ptr<Array<SingleTouchEvent*>> delayed = delayedTouches;
    delayedTouches = nullptr;
    Ptr<SingleTouchEvent> inProgress = currentTouch;
    for (SingleTouchEvent* event : *delayed) {
        // Each held event poses as the current touch during its replay, so handlers can use it as
        // usual; the real one is put back afterwards. Handlers must not delay again during the
        // replay, as the assertion below checks.
        currentTouch = event;
        Dispatch(event);
        KIV_ASSERT(delayedTouches == nullptr);
    }
    currentTouch = inProgress;
}

void Window::RestartCurrentTouchEvent() {
    KIV_ASSERT(currentTouch != nullptr);
    // Only leaves a note; Dispatch acts on it when the running pass has returned.
    restartTouch = true;
}

// --- Keys ---

bool Window::HandleKeyDown(int key) {
    if (!active || !enabled) return false;
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy) {
        if (layer->HandleKeyEvent(key, true)) return true;
    }
    // The focus ring gets what no layer wanted, except BACK, which is reported as unhandled to the
    // caller. The ring is created by the first such key; key releases never reach it.
    return key != KeyCodes::BACK && GetFocusRing()->HandleKey(key);
}

FocusRing* Window::GetFocusRing() {
    if (!focusRing) focusRing = new FocusRing(this);
    return focusRing;
}

bool Window::HandleKeyUp(int key) {
    if (!active || !enabled) return false;
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy) {
        if (layer->HandleKeyEvent(key, false)) return true;
    }
    return false;
}

// --- Popups ---

bool Window::ShowPopup(Popup* newPopup) {
    KIV_ASSERT(newPopup != nullptr);
    Ptr<Popup> previous = popup;
    if (previous) {
        // The old popup learns of its successor and may stay in the list while its hiding runs,
        // moved to its own z so that the new one takes over as current.
        previous->OnHideAnimated(newPopup);
        popup = nullptr;
        // A popup that hides at once has already left the window.
        if (layers->Contains(previous)) ReinsertLayer(previous, PREVIOUS_POPUP_Z);
    }
    popup = newPopup;
    AddLayer(newPopup, POPUP_Z);
    bool shown = newPopup->OnShow(previous);
    // A refused popup is taken out again. The previous one is already hiding and is not brought
    // back.
    if (!shown) {
        popup = nullptr;
        RemoveLayer(newPopup);
    }
    return shown;
}

void Window::DestroyPopup(Popup* target) {
    KIV_ASSERT(target != nullptr);
    Ptr<Popup> keep = target;
    // An old popup that finishes hiding after its replacement must not clear the new one, hence
    // the comparison.
    if (target == popup) popup = nullptr;
    // A popup replaced by another may have been removed already.
    if (layers->Contains(target)) RemoveLayer(target);
}

void Window::CancelPopup() {
    if (Ptr<Popup> current = popup) current->OnHide();
}

void Window::CancelPopupAnimated(Delegator* then) {
    Ptr<Popup> current = popup;
    if (!current) return;
    // Attached before hiding starts, so it is in place even if the hiding ends at once. Without a
    // popup the delegator is ignored.
    if (then) current->AddHideDelegator(then);
    current->OnHideAnimated(nullptr);
}

// --- Frame and geometry ---

void Window::HandleFrame(double seconds) {
    if (!active) return;
    ++frameCount;
    fpsTime += seconds;
    if (fpsTime >= 1.0) {
        if (displayFPS) UpdateFPSDisplay();
        // Reset whether or not the counter is shown, so a figure covers just the latest period of
        // a second or slightly more.
        frameCount = 0;
        fpsTime = 0;
    }
    // The meter exists just while a touch timeout runs; dropping it makes the release happen once.
    if (keepScreenMeter && keepScreenMeter->GetElapsedTime() > KEEP_SCREEN_SECONDS) {
        screen->SetKeepScreenOn(false);
        keepScreenMeter = nullptr;
    }
    OnFrame(seconds);
    // Follows after OnFrame, so the ring takes up movements made there in the same frame.
    if (focusRing) focusRing->Follow();
}

void Window::UpdateWindowBounds() {
    // The touch's positions refer to the old size, so it ends before the size changes.
    HandleSingleTouchCancel();
    width = pdWindow->GetWidth();
    height = pdWindow->GetHeight();
    OnSize();
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy)
        layer->SetBounds(0, 0, width, height);
    if (Ptr<Popup> current = popup) current->SetBounds(0, 0, width, height);
}

// The timeout runs on the monotonic tick: a change of the calendar clock must not keep the screen on or
// let it go early.
void Window::RecordTouchForKeepScreen() {
    // A new meter for each event restarts the timeout.
    keepScreenMeter = new PDTimeMeter();
    screen->SetKeepScreenOn(true);
}

void Window::SetKeepScreenMode(int mode) {
    KIV_ASSERT(mode >= KEEP_SCREEN_DEFAULT && mode <= KEEP_SCREEN_ALWAYS);
    if (mode == keepScreenMode) return;
    keepScreenMode = mode;
    // Otherwise a timeout left over from the touch mode could switch the screen hold off after
    // KEEP_SCREEN_ALWAYS was chosen.
    keepScreenMeter = nullptr;
    if (mode == KEEP_SCREEN_WHILE_TOUCHED) {
        RecordTouchForKeepScreen();
        return;
    }
    screen->SetKeepScreenOn(mode == KEEP_SCREEN_ALWAYS);
}

// --- Frame counter ---

void Window::SetDisplayFPS(bool display) {
    displayFPS = display;
    // The layers are made by the first UpdateFPSDisplay, so after the first switch-on nothing
    // appears until a period is complete.
    if (!fpsLayers) return;
    SetFPSText(Str::Empty);
    for (PDTextLayer* layer : *fpsLayers)
        layer->SetVisibleFlag(display);
}

void Window::UpdateFPSDisplay() {
    if (!fpsLayers) CreateFPSLayers();
    // Adding 0.5 before truncating rounds to nearest: 30 frames in 1.02 s are 29.41, shown as 29.
    int fps = static_cast<int>(frameCount / fpsTime + 0.5);
    SetFPSText(Ptr<Str>(Str::Create("FPS: " + std::to_string(fps))));
}

void Window::CreateFPSLayers() {
    fpsLayers = new Array<PDTextLayer*>();
    Ptr<Font> font = Font::CreateDefaultBold(1.0);
    for (const FPSPlane& plane : FPS_PLANES) {
        Ptr<PDTextLayer> layer = pdWindow->CreateTextLayer();
        layer->SetFont(font);
        layer->SetColor(plane.black ? Color::Black : Color::White);
        layer->SetBounds(plane.x, plane.y, 0, 0);
        pdWindow->AddLayer(layer, plane.z);
        fpsLayers->Add(layer);
    }
}

void Window::SetFPSText(Str* text) {
    for (int i = 0; i < fpsLayers->GetCount(); ++i) {
        PDTextLayer* layer = fpsLayers->GetAt(i);
        // The text is set before the bounds, because the measured width and height depend on it.
        layer->SetText(text);
        layer->SetBounds(FPS_PLANES[i].x, FPS_PLANES[i].y, layer->GetTextWidth(), layer->GetTextHeight());
    }
}

// --- Touch test ---

long Window::_testTouches = 0;

void Window::RunTouchTest() {
    // testRandom doubles as the running flag: it is set from here until StopTouchTest.
    if (testRandom) return;
    testRandom = Random::CreateGenerator();
    testButtons = new Array<Clickable*>();
    // Negative means no drag is under way; 0 to 1 is the part of the path covered.
    testProgress = -1;
    testMarkerOuter = pdWindow->CreateRectLayer();
    testMarkerOuter->SetColor(Color::White);
    pdWindow->AddLayer(testMarkerOuter, TEST_MARKER_OUTER_Z);
    testMarkerInner = pdWindow->CreateRectLayer();
    testMarkerInner->SetColor(Color::Black);
    pdWindow->AddLayer(testMarkerInner, TEST_MARKER_INNER_Z);
    PlaceTestMarker(width / 2, height / 2);
    ProcessTouchTest();
}

void Window::StopTouchTest() {
    if (!testRandom) return;
    testRandom = nullptr;
    testButtons = nullptr;
    // A test started again at once must not find the old chain of steps still pending beside its own.
    if (Ptr<DelayCall> pending = testCall) pending->Stop();
    testCall = nullptr;
    pdWindow->RemoveLayer(testMarkerOuter);
    pdWindow->RemoveLayer(testMarkerInner);
    testMarkerOuter = nullptr;
    testMarkerInner = nullptr;
}

void Window::ProcessTouchTest() {
    if (!testRandom) return;
    DoTestTouch();
    ScheduleTestStep();
}

void Window::ScheduleTestStep() {
    // The step just done may have stopped the test, so the flag is checked again before the chain
    // goes on.
    if (!testRandom) return;
    testCall = ActivityManager::DelayCall(Ptr<WeakDelegator>(CreateWeakDelegator(METHOD_PROCESS_TOUCH_TEST)),
                                          testRandom->GetDouble(TEST_STEP_MAX_DELAY), ACTIVITY_KEEP_RUNNING);
}

void Window::DoTestTouch() {
    Ptr<Random> random = testRandom;
    // Now and then a step switches the device off and on instead of touching, which exercises the
    // cancel path too.
    if (random->GetInt(TEST_DEVICE_TOGGLE_ODDS) == 0) {
        Device::SetDeviceActive(false);
        Device::SetDeviceActive(true);
        return;
    }
    bool gesture = testProgress >= 0;
    if (!gesture) {
        Ptr<Array<Layer*>> copy = layers->Copy();
        for (Layer* layer : *copy) {
            if (TestTouchLayers(layer)) return;
        }
    }
    testButtons = new Array<Clickable*>();
    Ptr<Array<Layer*>> copy = layers->Copy();
    for (Layer* layer : *copy)
        FindButtons(layer);
    DropButtonsOutsideWindow();
    // Without a popup a tap needs an idle drag, a button and one lucky draw. With a popup a draw
    // may also interrupt a drag, and between drags two draws can each give a tap, 3 in 4 if they
    // are even.
    bool tap = (popup && random->GetBool()) || (!gesture && testButtons->GetCount() > 0 && random->GetBool());
    if (tap && testButtons->GetCount() > 0) {
        TestButtonTouch();
        return;
    }
    TestBlindTouch();
}

bool Window::TestTouchLayers(Layer* layer) {
    if (!layer->IsVisible()) return false;
    Ptr<Array<Layer*>> copy = layer->children->Copy();
    for (Layer* child : *copy) {
        if (!child->IsVisible()) continue;
        // The child is asked before its own children, and the first that acts ends the search.
        // Hidden subtrees are skipped whole.
        if (child->OnTestTouch() || TestTouchLayers(child)) return true;
    }
    return false;
}

void Window::FindButtons(Layer* layer) {
    Ptr<Array<Layer*>> copy = layer->children->Copy();
    for (Layer* child : *copy) {
        if (!child->IsVisible()) continue;
        if (auto* clickable = dynamic_cast<Clickable*>(child)) {
            testButtons->Add(clickable);
            // Nothing inside a clickable is collected, so the outermost one stands for its whole
            // subtree.
            continue;
        }
        FindButtons(child);
    }
}

Point* Window::ButtonMiddle(Clickable* button) {
    Ptr<Point> offset = button->GetOffsetFromParent(nullptr);
    // A button offset by (100, 50) and 40 × 20 in size has its middle at (120, 60).
    return new Point(offset->GetX() + button->GetWidth() / 2, offset->GetY() + button->GetHeight() / 2);
}

// Only a clickable whose middle lies in the window can be tapped; one scrolled out of view is no candidate.
void Window::DropButtonsOutsideWindow() {
    // Backwards, so that a removal does not shift entries still to be checked.
    for (int i = testButtons->GetCount() - 1; i >= 0; --i) {
        Ptr<Point> middle = ButtonMiddle(testButtons->GetAt(i));
        if (!IsInside(middle->GetX(), middle->GetY())) testButtons->RemoveAt(i);
    }
}

// A tap in the middle of a random clickable among those in the window.
void Window::TestButtonTouch() {
    Ptr<Clickable> target = testButtons->GetAt(testRandom->GetInt(testButtons->GetCount()));
    Ptr<Point> middle = ButtonMiddle(target);
    double x = middle->GetX();
    double y = middle->GetY();
    PlaceTestMarker(x, y);
    ++_testTouches;
    // In the middle of a drag this begin cancels the drag's touch; the next blind step then finds
    // no touch and starts a fresh drag.
    SimulateTouchBegin(x, y, 0, 1);
    SimulateTouchEnd();
}

// One step of a straight drag between two random points of the window.
void Window::TestBlindTouch() {
    // A deactivation of the device cancels the touch of a drag under way: start a new one.
    if (testProgress >= 0 && !IsTouching()) testProgress = -1;
    if (testProgress < 0) {
        testStartX = testRandom->GetDouble(width);
        testStartY = testRandom->GetDouble(height);
        testEndX = testRandom->GetDouble(width);
        testEndY = testRandom->GetDouble(height);
        testStep = testRandom->GetDouble(TEST_DRAG_STEP_MIN, TEST_DRAG_STEP_MAX);
        testProgress = 0;
        PlaceTestMarker(testStartX, testStartY);
        ++_testTouches;
        SimulateTouchBegin(testStartX, testStartY, 0, 1);
        // If the begin was refused or cancelled by a handler, there is nothing to drag.
        if (!IsTouching()) testProgress = -1;
        return;
    }
    testProgress += testStep;
    // Makes the last move land on the end point: a step of 0.3 gives 0.3, 0.6, 0.9 and 1, and the
    // touch ends there.
    if (testProgress > 1) testProgress = 1;
    double x = testStartX + (testEndX - testStartX) * testProgress;
    double y = testStartY + (testEndY - testStartY) * testProgress;
    PlaceTestMarker(x, y);
    SimulateTouchMove(x, y);
    if (testProgress < 1) return;
    SimulateTouchEnd();
    testProgress = -1;
}

void Window::PlaceTestMarker(double x, double y) {
    // Both squares are centred on the point: at (100, 100) the outer one starts at 95, the inner
    // at 96.
    testMarkerOuter->SetBounds(x - TEST_MARKER_OUTER / 2, y - TEST_MARKER_OUTER / 2, TEST_MARKER_OUTER,
                               TEST_MARKER_OUTER);
    testMarkerInner->SetBounds(x - TEST_MARKER_INNER / 2, y - TEST_MARKER_INNER / 2, TEST_MARKER_INNER,
                               TEST_MARKER_INNER);
}

}  // namespace Kiv
