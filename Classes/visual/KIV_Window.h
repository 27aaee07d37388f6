// The root of everything shown on a screen: the top-level layers, the routing of every touch (a preview and
// a normal pass through the first handlers, the capture, the current popup, the hit layer with bubbling,
// the window's own and the final handlers) and of the keys, the current popup, the keep-screen policy, text
// measurement and screen metrics, the keyboard focus, the frame counter and the automatic touch test.
#pragma once

#include "KIV_Array.h"
#include "KIV_DelayCall.h"
#include "KIV_DeviceWindow.h"
#include "KIV_FocusRing.h"
#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_PDRectLayer.h"
#include "KIV_PDTextLayer.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_PDWindow.h"
#include "KIV_Random.h"
#include "KIV_Screen.h"
#include "KIV_SingleTouchEvent.h"

namespace Kiv {

class Clickable;
class Delegator;
class Popup;
class WindowPDSite;

class Window : public Visual, public DeviceWindow {
public:
    static constexpr int METHOD_PROCESS_TOUCH_TEST = 21;
    static constexpr int PREVIOUS_POPUP_Z = 2147483641;
    static constexpr int POPUP_Z = 2147483642;
    static constexpr int TEST_MARKER_OUTER_Z = 2147483644;
    static constexpr int TEST_MARKER_INNER_Z = 2147483645;
    static constexpr int FPS_OUTLINE_Z = 2147483646;
    static constexpr int FPS_TEXT_Z = 2147483647;
    // Keep-screen modes: the platform's default, on until this long without touches, always on.
    static constexpr int KEEP_SCREEN_DEFAULT = 0;
    static constexpr int KEEP_SCREEN_WHILE_TOUCHED = 1;
    static constexpr int KEEP_SCREEN_ALWAYS = 2;
    static constexpr double KEEP_SCREEN_SECONDS = 300;
    static constexpr double DPI_UNIT = 163;
    static constexpr double TEST_STEP_MAX_DELAY = 0.1;
    static constexpr int TEST_DEVICE_TOGGLE_ODDS = 20;

    explicit Window(Screen* screen);
    ~Window() override;

    // --- Overridable behaviour ---
    bool IsActive() override { return active; }
    Window* GetReferredWindow() override { return this; }
    // The top-level layers in z-order, the current popup left out.
    virtual Layer* GetLayerAt(int index);
    virtual int GetLayerCount();
    virtual bool OnPreviewSingleTouchBegin(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchMove(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchEnd(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchCancel(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchBegin(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchMove(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchEnd(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchCancel(SingleTouchEvent*) { return false; }
    virtual void OnCaptureCanceled() {}
    virtual void OnSize() {}
    virtual void OnFrame(double) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void SetActiveState(bool active);
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Metrics and text ---
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    Screen* GetScreen() const { return screen; }
    PDWindow* GetPDWindow() const { return pdWindow; }
    // Height of "W" in the default font.
    double GetBaseFontSize() const { return baseFontSize; }
    // Whole-number scale of the screen against 163 dots per inch, at least 1.
    double GetScaleDPI() const { return scaleDPI; }
    double GetDiagonalInch() const { return diagonalInch; }
    double GetComfortTouchSize() { return pdWindow->GetComfortTouchSize(); }
    Size* MeasureText(Str* text, Font* font) { return pdWindow->MeasureText(text, font); }
    bool IsDebugCursorVisible() const { return false; }

    // --- Top-level layers ---
    void AddLayer(Layer* layer, int z);
    void RemoveLayer(Layer* layer);
    // The deepest layer at a window position, the current popup excepted.
    Layer* HitTestLayer(double x, double y);

    // --- State ---
    void SetEnabledFlag(bool value);
    bool GetEnabledFlag() const { return enabled; }
    bool IsEnabled() const { return enabled; }
    void SetWindowActive(bool value) override;
    void PauseWindowAndLayers() override;

    // --- Touches (window pixels, origin at the top left of the usable area) ---
    bool HandleSingleTouchBegin(double x, double y, int stilusType, int clickCount);
    bool HandleSingleTouchMove(double x, double y);
    bool HandleSingleTouchEnd();
    bool HandleSingleTouchCancel();
    // Both passes, again while a handler asks for a restart.
    bool HandleTouchEvent(TouchEvent* event);
    bool IsTouching() override { return currentTouch != nullptr; }
    // Touch events numbered so far (begins, moves, ends and cancels).
    long long GetTouchEventCount() const { return touchCounter; }
    // The wheel at a window position: offered to the layer there (within the current popup while one is
    // shown) and then to its ancestors until one takes it.
    bool HandleWheel(double x, double y, double dx, double dy);
    // As the Handle... operations, only while the window is active.
    bool SimulateTouchBegin(double x, double y, int stilusType, int clickCount);
    bool SimulateTouchMove(double x, double y);
    bool SimulateTouchEnd();
    bool SimulateTouchCancel();

    // --- Touch routing aids ---
    // False when the layer is not active, visible and enabled, or the platform refuses.
    bool SetCaptureLayer(Layer* layer);
    void ReleaseCapture();
    Layer* GetCaptureLayer() const { return captureLayer; }
    void RegisterFirstTouchEventHandler(Layer* layer);
    void RegisterFinalTouchEventHandler(Layer* layer);
    void UnregisterTouchEventHandler(Layer* layer);
    // Holds a copy of the current begin or move back until FlushTouchEvents dispatches it.
    void DelayCurrentTouchEvent();
    void FlushTouchEvents();
    void RestartCurrentTouchEvent();

    // --- Keys (Kiv::KeyCodes; the back key is -1) ---
    // The top-level layers first; a key none of them takes goes to the keyboard focus.
    bool HandleKeyDown(int key);
    bool HandleKeyUp(int key);
    // Made on first use.
    FocusRing* GetFocusRing();

    // --- Popups ---
    bool ShowPopup(Popup* newPopup);
    void DestroyPopup(Popup* target);
    void CancelPopup();
    void CancelPopupAnimated(Delegator* then);
    bool IsPopupActive() const { return popup != nullptr; }
    Popup* GetPopup() const { return popup; }

    // --- Frame and geometry ---
    void HandleFrame(double seconds) override;
    void UpdateWindowBounds();
    void SetKeepScreenMode(int mode);
    int GetKeepScreenMode() const { return keepScreenMode; }

    // --- Testing aids ---
    void SetDisplayFPS(bool display);
    bool GetDisplayFPS() const { return displayFPS; }
    void RunTouchTest() override;
    void StopTouchTest() override;
    bool IsTouchTestRunning() const { return testRandom != nullptr; }
    // Touches the touch test has begun in every window since the program started (taps and drags).
    static long GetTestTouchCount() { return _testTouches; }
    void ProcessTouchTest();
    void DoTestTouch();
    void TestBlindTouch();
    void TestButtonTouch();
    // Depth first in child order over the visible descendants: the first OnTestTouch that makes a step.
    bool TestTouchLayers(Layer* layer);
    // The visible clickables below the layer; a clickable is not searched inside.
    void FindButtons(Layer* layer);

private:
    friend class Layer;

    void Initialize(Screen* windowScreen);
    bool IsInside(double x, double y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // The current popup's index in the layer list, or -1.
    int PopupIndex() const;
    void InsertLayer(Layer* layer, int z);
    void ReinsertLayer(Layer* layer, int z);
    bool Dispatch(SingleTouchEvent* event);
    bool HandleTouchPass(SingleTouchEvent* event, bool preview);
    bool CallOwnHandler(SingleTouchEvent* event, bool preview);
    static bool OfferShifted(Layer* layer, TouchEvent* event, bool bubble, bool preview);
    bool OfferHandlers(Array<Layer*>* handlers, SingleTouchEvent* event, bool preview);
    bool OfferPopup(SingleTouchEvent* event, bool preview);
    void MarkCaptureChain(Layer* layer, bool mark);
    void RecordTouchForKeepScreen();
    void UpdateFPSDisplay();
    void CreateFPSLayers();
    void SetFPSText(Str* text);
    static Point* ButtonMiddle(Clickable* button);
    void DropButtonsOutsideWindow();
    void PlaceTestMarker(double x, double y);
    void ScheduleTestStep();

    Screen* screen = nullptr;
    Ptr<WindowPDSite> site;
    Ptr<PDWindow> pdWindow;
    Ptr<Array<Layer*>> layers;
    bool enabled = true;
    double baseFontSize = 0;
    double scaleDPI = 1;
    double diagonalInch = 0;
    double width = 0;
    double height = 0;
    Ptr<Layer> captureLayer;
    Ptr<Popup> popup;
    bool active = true;
    bool displayFPS = false;
    int frameCount = 0;
    double fpsTime = 0;
    Ptr<Array<PDTextLayer*>> fpsLayers;
    Ptr<SingleTouchEvent> currentTouch;
    Ptr<Array<SingleTouchEvent*>> delayedTouches;
    Ptr<Array<Layer*>> firstHandlers;
    Ptr<Array<Layer*>> finalHandlers;
    long long touchCounter = 0;
    bool restartTouch = false;
    int keepScreenMode = KEEP_SCREEN_DEFAULT;
    // The last touch under keep-screen mode 1, on the monotonic tick; null when none is recorded.
    Ptr<PDTimeMeter> keepScreenMeter;
    Ptr<Random> testRandom;
    static long _testTouches;
    // The pending step of the running test.
    Ptr<DelayCall> testCall;
    double testStartX = 0;
    double testStartY = 0;
    double testEndX = 0;
    double testEndY = 0;
    double testProgress = -1;
    double testStep = 0;
    Ptr<PDRectLayer> testMarkerOuter;
    Ptr<PDRectLayer> testMarkerInner;
    Ptr<Array<Clickable*>> testButtons;
    Ptr<FocusRing> focusRing;
};

}  // namespace Kiv
