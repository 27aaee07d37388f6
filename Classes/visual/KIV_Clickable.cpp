/*
 * Turns touches and keys into notifications through a small state machine. A begin fixes the hit
 * rectangle, takes the capture and sets touching; moves switch pressed on and off; the end either
 * clicks at once or leaves a pendingClick that later runs Unpress. ClickByKey joins the same path
 * at the delayed click. Delegators may change or release this object, so the methods keep local
 * references and update their state before calling out.
 */
#include "KIV_Clickable.h"

#include "KIV_ActivityManager.h"
#include "KIV_Double.h"
#include "KIV_KeyCodes.h"
#include "KIV_Window.h"

namespace Kiv {

Clickable::Clickable(Visual* owner) : Layer(owner) {}

bool Clickable::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_UNPRESS_PROC) return Layer::InvokeMethod(methodId, params);
    Unpress();
    return true;
}

void Clickable::SetClickDelay(double seconds) {
    KIV_ASSERT(seconds == AUTOMATIC_CLICK_DELAY || seconds >= 0);
    clickDelay = seconds;
}

Array<Object*>* Clickable::IdParameters(Integer* id) {
    auto* params = new Array<Object*>();
    if (id) params->Add(id);
    return params;
}

void Clickable::Call(Delegator* delegator, Integer* id) {
    if (!delegator) return;
    // Keeps the delegator alive during its own call, in case the callee replaces it in this
    // object.
    Ptr<Delegator> keep = delegator;
    keep->Invoke(Ptr<Array<Object*>>(IdParameters(id)));
}

void Clickable::CallClickDelegator() {
    Call(clickDelegator, id);
}

void Clickable::CallTouchDelegator() {
    Call(touchDelegator, id);
}

Rect* Clickable::CallRectDelegator(double x, double y) {
    if (!rectDelegator) return nullptr;
    Ptr<Array<Object*>> params = IdParameters(id);
    params->Add(Ptr<Double>(new Double(x)));
    params->Add(Ptr<Double>(new Double(y)));
    Ptr<Delegator> keep = rectDelegator;
    keep->Invoke(params);
    if (params->GetCount() == 0) return nullptr;
    // The callee appends its Rect after the coordinates. If it appends nothing, the last entry is
    // still the Double for y, the cast gives null and the touch is refused.
    return dynamic_cast<Rect*>(params->GetLast());
}

// --- Touches ---

bool Clickable::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    if (CompletePendingClick()) return true;
    return overrideScrolling && BeginTouch(event);
}

bool Clickable::OnSingleTouchBegin(SingleTouchEvent* event) {
    if (CompletePendingClick()) return true;
    return BeginTouch(event);
}

bool Clickable::CompletePendingClick() {
    if (!pendingClick) return false;
    // Finishing the call runs Unpress, which clears pendingClick; the local reference keeps the
    // call alive meanwhile.
    Ptr<DelayCall> call = pendingClick;
    call->Finish();
    return true;
}

bool Clickable::BeginTouch(SingleTouchEvent* event) {
    if (ignoreClicks || touching) return false;
    if (rectDelegator) {
        hitRect = CallRectDelegator(event->GetX(), event->GetY());
        if (!hitRect) return false;
    } else {
        hitRect = new Rect(0, 0, GetWidth(), GetHeight());
    }
    // Without the capture the begin is consumed but no touch starts, so the moves and the end that
    // follow are ignored.
    if (!SetCapture()) return true;
    touching = true;
    CallTouchDelegator();
    SetPressed(true);
    return true;
}

bool Clickable::OnSingleTouchMove(SingleTouchEvent* event) {
    if (!touching) return false;
    // The rectangle is the one fixed at the begin. Sliding out releases the press and sliding back
    // renews it, which also restarts the press time.
    SetPressed(hitRect->IsPointInside(event->GetX(), event->GetY()));
    return true;
}

bool Clickable::OnSingleTouchEnd(SingleTouchEvent*) {
    if (!touching) return false;
    Ptr<Clickable> keep = this;
    // Cleared before the capture is released, so that OnCaptureCanceled would find no touch to end
    // and could not notify twice.
    touching = false;
    ReleaseThisCapture();
    if (!pressed) {
        CallTouchDelegator();
        return true;
    }
    double delay = EffectiveClickDelay();
    double held = pressMeter->GetElapsedTime();
    // With a delay of 0.1 and a press held for 0.04 seconds, the click follows after the remaining
    // 0.06. A delay of 0 clicks at once.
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

bool Clickable::OnSingleTouchCancel(SingleTouchEvent*) {
    if (!touching) return false;
    Ptr<Clickable> keep = this;
    EndTouchWithoutClick();
    ReleaseThisCapture();
    return true;
}

void Clickable::OnCaptureCanceled() {
    if (touching) EndTouchWithoutClick();
}

void Clickable::EndTouchWithoutClick() {
    touching = false;
    SetPressed(false);
    CallTouchDelegator();
}

void Clickable::Unpress() {
    Ptr<Clickable> keep = this;
    // Cleared first, so that the delegators called below see IsTouching as false.
    pendingClick = nullptr;
    SetPressed(false);
    CallTouchDelegator();
    GetReferredWindow()->UnregisterTouchEventHandler(this);
    // The layer may have been disabled, hidden or deactivated during the delay; then the release
    // is still reported but the click is dropped.
    if (IsActive() && IsEnabled() && IsVisible()) CallClickDelegator();
}

void Clickable::CancelTouch() {
    Ptr<Clickable> keep = this;
    if (pendingClick) {
        // With the click delegator taken out, completing the call still reports the release to the
        // press and touch delegators, but CallClickDelegator finds nothing to invoke.
        Ptr<Delegator> click = clickDelegator;
        clickDelegator = nullptr;
        CompletePendingClick();
        clickDelegator = click;
    }
    ReleaseThisCapture();
}

bool Clickable::ClickByKey() {
    if (ignoreClicks || IsTouching() || !IsActive() || !IsEnabled() || !IsVisible()) return false;
    Ptr<Clickable> keep = this;
    // The touch notification of a begin (a button plays its click sound then), then the press; the release
    // comes through the delayed click, as after a quick tap.
    touching = true;
    CallTouchDelegator();
    SetPressed(true);
    // From here pendingClick takes over from touching, so IsTouching holds until Unpress.
    touching = false;
    GetReferredWindow()->RegisterFirstTouchEventHandler(this);
    pendingClick = ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_UNPRESS_PROC)),
                                              KEY_PRESS_SECONDS, ACTIVITY_FINISH_WHEN_INACTIVE);
    return true;
}

bool Clickable::IsKeyFocusable() {
    return !ignoreClicks && !IsZeroSize() && IsActive() && IsVisible() && IsEnabled();
}

bool Clickable::OnFocusKey(int key) {
    if (key != KeyCodes::ENTER && key != KeyCodes::SPACE) return false;
    return ClickByKey();
}

void Clickable::SetPressed(bool value) {
    if (value == pressed) return;
    pressed = value;
    if (pressed) {
        // Created at the first press, so OnSingleTouchEnd can read the meter whenever pressed is
        // true.
        if (!pressMeter) pressMeter = new TimeMeter(this);
        pressMeter->Reset();
    }
    Call(pressDelegator, id);
}

double Clickable::EffectiveClickDelay() {
    // An explicit 0 turns the delay off even inside a scroller. The automatic value is resolved at
    // each release, so it follows the layer's current parents.
    if (clickDelay != AUTOMATIC_CLICK_DELAY) return clickDelay;
    return IsInsideScroller() ? SCROLLER_CLICK_DELAY : 0;
}

bool Clickable::IsInsideScroller() {
    for (Layer* layer = GetParent(); layer; layer = layer->GetParent()) {
        if (layer->IsScroller()) return true;
    }
    return false;
}

}  // namespace Kiv
