// The invisible layer that turns one touch into touch, press and click notifications for the controls
// (buttons, check boxes, selection rows, list panes): pressed while the finger is over its hit rectangle,
// a click on release, shown pressed a little longer inside scrolled content. The window's touch test finds
// and taps it.
#pragma once

#include "KIV_DelayCall.h"
#include "KIV_Delegator.h"
#include "KIV_Integer.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_TimeMeter.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

class Clickable : public Layer {
public:
    static constexpr double AUTOMATIC_CLICK_DELAY = -1.0;
    // The automatic click delay inside a scroller, so that a quick tap is seen pressed.
    static constexpr double SCROLLER_CLICK_DELAY = 0.1;
    static constexpr double KEY_PRESS_SECONDS = 0.1;

    explicit Clickable(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Delegators: each is called with the id as an Integer when one is set, else with no parameter ---
    // A finger went down, lifted, left for good or was cancelled.
    void SetTouchDelegator(Delegator* delegator) { touchDelegator = delegator; }
    Delegator* GetTouchDelegator() const { return touchDelegator; }
    // The pressed state changed.
    void SetPressDelegator(Delegator* delegator) { pressDelegator = delegator; }
    Delegator* GetPressDelegator() const { return pressDelegator; }
    void SetClickDelegator(Delegator* delegator) { clickDelegator = delegator; }
    Delegator* GetClickDelegator() const { return clickDelegator; }
    // Called with the id (when set) and the touch's x and y as Doubles; appends the hit Rect, or nothing
    // to refuse the touch. Without it the hit rectangle is the area's own box.
    void SetRectDelegator(Delegator* delegator) { rectDelegator = delegator; }
    Delegator* GetRectDelegator() const { return rectDelegator; }

    // --- Id ---
    void SetId(int value) { id = new Integer(value); }
    void ClearId() { id = nullptr; }
    int GetId() const { return id ? id->Get() : -1; }
    bool IsIdSet() const { return id != nullptr; }

    // --- Behaviour ---
    // Seconds a press is shown at least before its click; AUTOMATIC_CLICK_DELAY or at least 0.
    void SetClickDelay(double seconds);
    double GetClickDelay() const { return clickDelay; }
    // Takes its touches in the preview pass, before a scroller around it can claim them.
    void SetOverrideScrolling(bool value) { overrideScrolling = value; }
    bool GetOverrideScrolling() const { return overrideScrolling; }
    // Takes no touches at all.
    void SetIgnoreClicks(bool value) { ignoreClicks = value; }
    bool GetIgnoreClicks() const { return ignoreClicks; }

    // --- State ---
    bool IsPressed() const { return pressed; }
    // A touch in progress, or a delayed click pending.
    bool IsTouching() const { return touching || pendingClick != nullptr; }
    // Ends the touch without a click: a pending click is completed silently, the capture released.
    void CancelTouch();
    // A click without a finger (Enter or Space on the focus): the notifications of a tap, shown pressed for
    // KEY_PRESS_SECONDS before the click. False when a touch is in progress or the area takes no clicks now.
    bool ClickByKey();
    void CallClickDelegator();
    // Enabled, visible, active, sized and taking clicks.
    bool IsKeyFocusable() override;
    // Enter and Space click by key.
    bool OnFocusKey(int key) override;
    void CallTouchDelegator();
    // The rectangle answered by the rect delegator for a touch at (x, y), or null.
    Rect* CallRectDelegator(double x, double y);
    // A new parameter array holding the id as an Integer when one is set: what every notification gets.
    Array<Object*>* CreateIdParameters() const { return IdParameters(id); }
    // The same for the controls that keep an id of their own.
    static Array<Object*>* IdParameters(Integer* id);
    // Invokes the delegator, when set, with IdParameters(id).
    static void Call(Delegator* delegator, Integer* id);

    // --- Touches ---
    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;
    bool OnSingleTouchBegin(SingleTouchEvent* event) override;
    bool OnSingleTouchMove(SingleTouchEvent* event) override;
    bool OnSingleTouchEnd(SingleTouchEvent* event) override;
    bool OnSingleTouchCancel(SingleTouchEvent* event) override;
    void OnCaptureCanceled() override;

protected:
    // For a subclass that gives itself a backend of its own (Layer::Initialize).
    Clickable() = default;

private:
    bool BeginTouch(SingleTouchEvent* event);
    // A begin while a delayed click is pending completes that click and is consumed.
    bool CompletePendingClick();
    void SetPressed(bool value);
    void Unpress();
    void EndTouchWithoutClick();
    double EffectiveClickDelay();
    bool IsInsideScroller();

    Ptr<Integer> id;
    Ptr<Delegator> touchDelegator;
    Ptr<Delegator> pressDelegator;
    Ptr<Delegator> clickDelegator;
    Ptr<Delegator> rectDelegator;
    bool touching = false;
    bool pressed = false;
    Ptr<TimeMeter> pressMeter;
    Ptr<DelayCall> pendingClick;
    Ptr<Rect> hitRect;
    double clickDelay = AUTOMATIC_CLICK_DELAY;
    bool overrideScrolling = false;
    bool ignoreClicks = false;
};

}  // namespace Kiv
