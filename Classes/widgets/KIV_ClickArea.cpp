/*
 * Follows one touch at a time and turns it into touch, press and click reports. BeginTouch fixes
 * the hit rectangle and captures the touch, moves switch the pressed state as the finger leaves
 * and re-enters that rectangle, and a release while pressed makes a click. A press shorter than
 * the click delay stays pressed after the release, and a delayed call to Unpress reports the click
 * later. Handlers may drop or change the area, so several methods hold a reference to it while
 * they run.
 */
#include "KIV_ClickArea.h"

#include "KIV_ActivityManager.h"
#include "KIV_Double.h"
#include "KIV_Scroller.h"
#include "KIV_Window.h"

namespace Kiv {

ClickArea::ClickArea(Visual* owner) : Clickable(owner) {}

bool ClickArea::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_UNPRESS_PROC) return Clickable::InvokeMethod(methodId, params);
    Unpress();
    return true;
}

void ClickArea::SetClickDelay(double seconds) {
    KIV_ASSERT(seconds == AUTOMATIC_CLICK_DELAY || seconds >= 0);
    clickDelay = seconds;
}

Array<Object*>* ClickArea::IdParameters(Integer* id) {
    auto* params = new Array<Object*>();
    if (id) params->Add(id);
    return params;
}

void ClickArea::Call(Delegator* delegator, Integer* id) {
    if (!delegator) return;
    Ptr<Delegator> keep = delegator;
    keep->Invoke(Ptr<Array<Object*>>(IdParameters(id)));
}

void ClickArea::CallClickDelegator() {
    Call(clickDelegator, id);
}

void ClickArea::CallTouchDelegator() {
    Call(touchDelegator, id);
}

Rect* ClickArea::CallRectDelegator(double x, double y) {
    if (!rectDelegator) return nullptr;
    Ptr<Array<Object*>> params = IdParameters(id);
    params->Add(Ptr<Double>(new Double(x)));
    params->Add(Ptr<Double>(new Double(y)));
    Ptr<Delegator> keep = rectDelegator;
    keep->Invoke(params);
    // The handler answers by adding a Rect as the last parameter. If it adds nothing, the last
    // element is still the y coordinate, the cast gives null and BeginTouch declines the touch.
    if (params->GetCount() == 0) return nullptr;
    return dynamic_cast<Rect*>(params->GetLast());
}

// --- Touches ---

bool ClickArea::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    // A touch that arrives while a click is pending only completes that click; it is consumed and
    // starts no press of its own.
    if (CompletePendingClick()) return true;
    return overrideScrolling && BeginTouch(event);
}

bool ClickArea::OnSingleTouchBegin(SingleTouchEvent* event) {
    if (CompletePendingClick()) return true;
    return BeginTouch(event);
}

bool ClickArea::CompletePendingClick() {
    if (!pendingClick) return false;
    // Unpress clears pendingClick, so this reference keeps the call alive until Finish returns.
    Ptr<DelayCall> call = pendingClick;
    call->Finish();
    return true;
}

bool ClickArea::BeginTouch(SingleTouchEvent* event) {
    if (ignoreClicks || touching) return false;
    if (rectDelegator) {
        hitRect = CallRectDelegator(event->GetX(), event->GetY());
        if (!hitRect) return false;
    } else {
        hitRect = new Rect(0, 0, GetWidth(), GetHeight());
    }
    // Without the capture the touch is consumed but never tracked: touching stays false, and the
    // move and end handlers ignore it.
    if (!SetCapture()) return true;
    touching = true;
    CallTouchDelegator();
    SetPressed(true);
    return true;
}

bool ClickArea::OnSingleTouchMove(SingleTouchEvent* event) {
    if (!touching) return false;
    SetPressed(hitRect->IsPointInside(event->GetX(), event->GetY()));
    return true;
}

bool ClickArea::OnSingleTouchEnd(SingleTouchEvent*) {
    if (!touching) return false;
    Ptr<ClickArea> keep = this;
    // Cleared before the capture is released, so that OnCaptureCanceled finds no touch left to
    // end.
    touching = false;
    ReleaseThisCapture();
    if (!pressed) {
        CallTouchDelegator();
        return true;
    }
    double delay = EffectiveClickDelay();
    double held = pressMeter->GetElapsedTime();
    // With a delay of 0.1 and a press held for 0.04, the click waits another 0.06, so that a quick
    // tap still shows the pressed look.
    if (held < delay) {
        GetReferredWindow()->RegisterFirstTouchEventHandler(this);
        pendingClick = ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_UNPRESS_PROC)),
                                                  delay - held, ACTIVITY_FINISH_WHEN_INACTIVE);
        return true;
    }
    SetPressed(false);
    CallTouchDelegator();
    CallClickDelegator();
    return true;
}

bool ClickArea::OnSingleTouchCancel(SingleTouchEvent*) {
    if (!touching) return false;
    Ptr<ClickArea> keep = this;
    EndTouchWithoutClick();
    ReleaseThisCapture();
    return true;
}

void ClickArea::OnCaptureCanceled() {
    if (touching) EndTouchWithoutClick();
}

void ClickArea::EndTouchWithoutClick() {
    touching = false;
    SetPressed(false);
    CallTouchDelegator();
}

void ClickArea::Unpress() {
    Ptr<ClickArea> keep = this;
    pendingClick = nullptr;
    SetPressed(false);
    CallTouchDelegator();
    GetReferredWindow()->UnregisterTouchEventHandler(this);
    // Checked after the press and touch handlers have run, since they or the wait may have left
    // the area inactive, disabled or hidden.
    if (IsActive() && IsEnabled() && IsVisible()) CallClickDelegator();
}

void ClickArea::CancelTouch() {
    Ptr<ClickArea> keep = this;
    if (pendingClick) {
        Ptr<Delegator> click = clickDelegator;
        // With the click delegator taken away, finishing the pending call resets the pressed state
        // but reports no click; the delegator is put back afterwards.
        clickDelegator = nullptr;
        CompletePendingClick();
        clickDelegator = click;
    }
    ReleaseThisCapture();
}

void ClickArea::SetPressed(bool value) {
    if (value == pressed) return;
    pressed = value;
    if (pressed) {
        if (!pressMeter) pressMeter = new TimeMeter(this);
        // The time restarts when the finger slides back in, so the click delay counts from the
        // latest press, not from the first touch.
        pressMeter->Reset();
    }
    Call(pressDelegator, id);
}

double ClickArea::EffectiveClickDelay() {
    if (clickDelay != AUTOMATIC_CLICK_DELAY) return clickDelay;
    return IsInsideScroller() ? SCROLLER_CLICK_DELAY : 0;
}

bool ClickArea::IsInsideScroller() {
    for (Layer* layer = GetParent(); layer; layer = layer->GetParent()) {
        if (dynamic_cast<Scroller*>(layer)) return true;
    }
    return false;
}

}  // namespace Kiv
