/*
 * Moves one content layer behind a view: scrollX and scrollY hold the position, and the content is
 * placed at its negative. InternalSetScrollPos limits a new position by a mode and moves the
 * content at once or by an action. A touch is first tracked, becomes a drag once it has moved far
 * enough (or at once without an enter delay), and ends as a tap left to the content, a flick or a
 * settle into bounds. FlickStep carries the flick on over time. StopAnimation ends the running
 * movement before another takes over the position.
 */
#include "KIV_Scroller.h"

#include <algorithm>
#include <cmath>

#include "KIV_ActivityManager.h"
#include "KIV_Double.h"
#include "KIV_KeyCodes.h"
#include "KIV_ObjectCast.h"
#include "KIV_WeakDelegator.h"
#include "KIV_Window.h"

namespace Kiv {

Scroller::Scroller(Visual* owner) : Layer(owner) {
    // With an indent of 10, bounce is 20 and a tracked touch must move 5 to become a drag.
    bounce = 2 * GetDefIndent();
    scrollEnterOffset = 0.5 * GetDefIndent();
    moveMeter = new TimeMeter(this);
    sampleMeter = new TimeMeter(this);
}

// --- Content and position ---

void Scroller::SetContent(Layer* layer) {
    StopAnimation();
    if (!layer) {
        if (content) RemoveLayer(content);
        content = nullptr;
        contentWidth = 0;
        contentHeight = 0;
        scrollX = 0;
        scrollY = 0;
        OnScrollPositionChanged();
        return;
    }
    if (layer != content) {
        if (content) RemoveLayer(content);
        content = layer;
        AddLayer(layer, -1);
    }
    // The size is kept as it is now: after the content has grown or shrunk, pass the same layer
    // again to refresh it and bring the position back within bounds.
    contentWidth = layer->GetWidth();
    contentHeight = layer->GetHeight();
    SetScrollPos(scrollX, scrollY);
}

// A content of 500 in a view of 300 scrolls up to 200; one smaller than the view gives 0.
double Scroller::GetMaxPosX() const {
    return std::max(0.0, contentWidth - GetWidth());
}

double Scroller::GetMaxPosY() const {
    return std::max(0.0, contentHeight - GetHeight());
}

void Scroller::SetScrollPos(double x, double y, bool validate, double duration) {
    StopAnimation();
    InternalSetScrollPos(x, y, validate ? LIMIT_CONTENT : LIMIT_NONE, duration);
}

// The point is in the content's coordinates: 500 in a view 300 wide gives a position of 350 before
// limiting. A direction that is switched off keeps its position.
void Scroller::CenterContent(double x, double y, double duration) {
    StopAnimation();
    double nx = interactiveHorzScroll ? x - GetWidth() / 2 : scrollX;
    double ny = interactiveVertScroll ? y - GetHeight() / 2 : scrollY;
    SetScrollPos(nx, ny, true, duration);
}

void Scroller::CenterContent(Layer* layer, double duration) {
    KIV_ASSERT(layer != nullptr && content != nullptr);
    Ptr<Point> offset = layer->GetOffsetFromParent(content);
    CenterContent(offset->GetX() + layer->GetWidth() / 2, offset->GetY() + layer->GetHeight() / 2, duration);
}

void Scroller::EnsureVisible(double x, double y, double w, double h, double duration) {
    StopAnimation();
    double nx = scrollX;
    double ny = scrollY;
    if (interactiveHorzScroll) {
        if (x > scrollX + GetWidth() - w) {
            nx = x - GetWidth() + w;
        } else if (scrollX > x + w) {
            nx = x;
        }
    }
    if (interactiveVertScroll) {
        if (y > scrollY + GetHeight() - h) {
            ny = y - GetHeight() + h;
        } else if (scrollY > y + h) {
            ny = y;
        }
    }
    SetScrollPos(nx, ny, true, duration);
}

void Scroller::EnsureVisible(Layer* layer, double duration) {
    KIV_ASSERT(layer != nullptr && content != nullptr);
    Ptr<Point> offset = layer->GetOffsetFromParent(content);
    EnsureVisible(offset->GetX(), offset->GetY(), layer->GetWidth(), layer->GetHeight(), duration);
}

void Scroller::SetExtraScroll(double left, double top, double right, double bottom) {
    extraLeft = left;
    extraTop = top;
    extraRight = right;
    extraBottom = bottom;
}

// Ends a drag as well, without settling. The flags are cleared before the capture is released, so
// that OnCaptureCanceled would find nothing to settle. A touch that is tracked but not yet
// dragging is left alone.
void Scroller::StopAnimation() {
    if (moveAction) {
        moveAction->Stop();
        moveAction = nullptr;
    }
    if (inertiaCall) {
        inertiaCall->Stop();
        inertiaCall = nullptr;
    }
    if (!dragging) return;
    dragging = false;
    tracking = false;
    ReleaseThisCapture();
}

double Scroller::Limit(double value, double current, double max, double extraNear, double extraFar,
                       int mode) const {
    switch (mode) {
        case LIMIT_BOUNCE:
            return std::clamp(value, -bounce, max + bounce);
        case LIMIT_CONTENT:
            return std::clamp(value, 0.0, max);
        case LIMIT_EXTRA:
            return std::clamp(value, -extraNear, max + extraFar);
        case LIMIT_DRAG: {
            double low = -std::max(extraNear, bounce);
            double high = max + std::max(extraFar, bounce);
            // A position already beyond the limit is not snapped back but may only move inwards:
            // with low at -20 and current at -50, a value of -60 gives -50 and -40 stays -40.
            if (current < low && value < low) return std::max(current, value);
            if (current > high && value > high) return std::min(current, value);
            return std::clamp(value, low, high);
        }
        default:
            return value;
    }
}

// The position takes its final value at once, even while the content is still sliding there. True
// means that the position changed; FlickStep takes false as the end of the flick.
bool Scroller::InternalSetScrollPos(double x, double y, int mode, double duration) {
    double oldX = scrollX;
    double oldY = scrollY;
    scrollX = Limit(x, oldX, GetMaxPosX(), extraLeft, extraRight, mode);
    scrollY = Limit(y, oldY, GetMaxPosY(), extraTop, extraBottom, mode);
    OnScrollPositionChanged();
    if (!content) return false;
    if (scrollX == oldX && scrollY == oldY) {
        content->SetLocation(-scrollX, -scrollY);
        return false;
    }
    if (duration <= 0) {
        content->SetLocation(-scrollX, -scrollY);
        return true;
    }
    moveAction = new MoveToAction(content, -scrollX, -scrollY, duration);
    moveAction->Start(content, ACTIVITY_FINISH_WHEN_INACTIVE);
    return true;
}

void Scroller::Settle(int mode) {
    InternalSetScrollPos(scrollX, scrollY, mode, SETTLE_SECONDS);
}

// A larger view lowers the greatest position: with a content of 500, growing from 300 to 400
// brings 200 back to 100.
void Scroller::OnSize() {
    StopAnimation();
    Settle(LIMIT_CONTENT);
}

// --- Touches ---

bool Scroller::SkipEvent(SingleTouchEvent* event) {
    if (flushing || event->GetId() == lastEventId) return true;
    lastEventId = event->GetId();
    return false;
}

// Uses the referred window because the move handler calls this when GetWindow gives null.
void Scroller::EndTracking() {
    tracking = false;
    GetReferredWindow()->UnregisterTouchEventHandler(this);
}

void Scroller::CancelEnterCall() {
    if (!enterCall) return;
    enterCall->Cancel();
    enterCall = nullptr;
}

void Scroller::FlushHeldBack() {
    Window* window = GetWindow();
    if (!window) return;
    // The replayed events may run handlers that let go of this scroller.
    Ptr<Scroller> keep = this;
    flushing = true;
    window->FlushTouchEvents();
    flushing = false;
}

bool Scroller::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    if (SkipEvent(event)) return false;
    if (event->GetY() > contentHeight) return false;
    StopAnimation();
    CancelEnterCall();
    tracking = false;
    dragging = false;
    touchStartX = lastX = sampleX = event->GetX();
    touchStartY = lastY = sampleY = event->GetY();
    // Stays negative until the first move, so that the end handler can tell a touch that never
    // moved.
    moveInterval = -1.0;
    moveMeter->Reset();
    sampleMeter->Reset();
    sampleCount = 0;
    Window* window = GetWindow();
    if (!window) return false;
    window->UnregisterTouchEventHandler(this);
    // With an enter delay the begin event is held back, so that a drag can start before the
    // content has seen the touch; if the finger rests, METHOD_FLUSH_EVENTS_PROC hands the events
    // on. Without a delay the scroller captures the touch and is dragging from the start.
    if (scrollEnterDelay > 0) {
        window->DelayCurrentTouchEvent();
        enterCall =
            ActivityManager::DelayCall(Ptr<WeakDelegator>(CreateWeakDelegator(METHOD_FLUSH_EVENTS_PROC)),
                                       scrollEnterDelay, ACTIVITY_CANCEL_WHEN_INACTIVE);
    } else {
        if (!SetCapture()) return false;
        dragging = true;
    }
    tracking = true;
    if (!dragging) window->RegisterFirstTouchEventHandler(this);
    return true;
}

bool Scroller::OnPreviewSingleTouchMove(SingleTouchEvent* event) {
    if (SkipEvent(event) || !tracking) return false;
    Window* window = GetWindow();
    if (!window) {
        EndTracking();
        return false;
    }
    // A direction that is switched off repeats its last value, so it adds nothing to the distance
    // or to the scroll.
    double x = interactiveHorzScroll ? event->GetX() : lastX;
    double y = interactiveVertScroll ? event->GetY() : lastY;
    double previousX = lastX;
    double previousY = lastY;
    lastX = x;
    lastY = y;
    moveInterval = moveMeter->GetElapsedTimeAndReset();
    if (!dragging) {
        if (enterCall) window->DelayCurrentTouchEvent();
        if (std::hypot(x - touchStartX, y - touchStartY) < scrollEnterOffset) return false;
        // The held-back events are never handed on; the window drops them at its next touch.
        CancelEnterCall();
        if (!SetCapture()) {
            EndTracking();
            return false;
        }
        dragging = true;
        window->UnregisterTouchEventHandler(this);
    }
    // Only the step since the previous move counts: with a threshold of 5 and moves at 3 and 6,
    // the drag starts by shifting the content 3, not 6, so it does not jump.
    InternalSetScrollPos(scrollX + previousX - x, scrollY + previousY - y, LIMIT_DRAG, 0);
    // A pause starts the sample afresh, so a flick's speed comes only from the moves after it.
    if (moveInterval >= REST_SECONDS) {
        sampleMeter->Reset();
        sampleX = x;
        sampleY = y;
        sampleCount = 0;
    } else {
        ++sampleCount;
    }
    return true;
}

bool Scroller::OnPreviewSingleTouchEnd(SingleTouchEvent* event) {
    if (SkipEvent(event) || !tracking) return false;
    if (!dragging) {
        // A quick tap: the held-back begin and this end both reach the content now.
        EndTracking();
        if (enterCall) {
            CancelEnterCall();
            FlushHeldBack();
        }
        return false;
    }
    tracking = false;
    dragging = false;
    ReleaseThisCapture();
    bool flick = FlickSuits(event->GetX(), event->GetY()) && moveMeter->GetElapsedTime() < REST_SECONDS &&
                 sampleCount > 0 && sampleMeter->GetElapsedTime() > MIN_FLICK_SAMPLE_SECONDS;
    if (flick) {
        StartFlick(interactiveHorzScroll ? event->GetX() : lastX,
                   interactiveVertScroll ? event->GetY() : lastY);
        return true;
    }
    Settle(moveInterval < 0 ? LIMIT_CONTENT : LIMIT_EXTRA);
    return true;
}

bool Scroller::OnSingleTouchCancel(SingleTouchEvent* event) {
    if (SkipEvent(event) || !tracking) return false;
    if (dragging) {
        tracking = false;
        dragging = false;
        ReleaseThisCapture();
        Settle(LIMIT_CONTENT);
        return true;
    }
    EndTracking();
    CancelEnterCall();
    return false;
}

void Scroller::OnCaptureCanceled() {
    // The capture is already gone, so it is not released again here.
    if (dragging) {
        tracking = false;
        dragging = false;
        Settle(LIMIT_CONTENT);
        return;
    }
    if (!tracking) return;
    EndTracking();
    CancelEnterCall();
}

bool Scroller::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId == METHOD_FLUSH_EVENTS_PROC) {
        // The call has fired: clearing it stops later moves from being held back, while tracking
        // goes on and may still become a drag.
        enterCall = nullptr;
        FlushHeldBack();
        return true;
    }
    if (methodId == METHOD_AUTO_SCROLL_PROC) {
        KIV_ASSERT(params != nullptr && params->GetCount() > 0);
        Double* dt = ObjectCast<Double>(params->GetAt(0));
        KIV_ASSERT(dt != nullptr);
        FlickStep(dt->Get());
        return true;
    }
    return Layer::InvokeMethod(methodId, params);
}

// --- Flick ---

// With one direction switched off, only a gesture mostly along the other one flicks.
bool Scroller::FlickSuits(double rawX, double rawY) const {
    double across = std::fabs(rawX - touchStartX);
    double down = std::fabs(rawY - touchStartY);
    // Equal distances do not flick either. The raw event positions are needed because lastX and
    // lastY stand still in a switched-off direction.
    if (!interactiveHorzScroll && down <= across) return false;
    if (!interactiveVertScroll && across <= down) return false;
    return true;
}

// Takes the average over the sample: 5 moves in 0.1 seconds from 200 to 100 give a step of 20
// every 0.02 seconds. The caller checks that sampleCount is above 0, since it divides here.
void Scroller::StartFlick(double x, double y) {
    stepDuration = sampleMeter->GetElapsedTime() / sampleCount;
    stepX = (sampleX - x) / sampleCount;
    stepY = (sampleY - y) / sampleCount;
    elapsedStep = 0;
    offsetX = 0;
    offsetY = 0;
    flickStartX = scrollX;
    flickStartY = scrollY;
    inertiaCall = ActivityManager::RepeatCall(
        Ptr<WeakDelegator>(CreateWeakDelegator(METHOD_AUTO_SCROLL_PROC)), 0, ACTIVITY_STOP_WHEN_INACTIVE);
}

// Ends one direction's run, either when its step has shrunk below a pixel or when it reaches the
// end of the bounce range.
void Scroller::StopStepAtBounce(double* position, double* step, double max) const {
    if (std::fabs(*step) < 1) {
        *step = 0;
        return;
    }
    if (*position > -bounce && *position < max + bounce) return;
    *step = 0;
    *position = std::clamp(*position, -bounce, max + bounce);
}

// Acts only once StopStepAtBounce has zeroed the step, and stops at the edge: with a pull of 4,
// -10 becomes -6 and -3 becomes 0.
void Scroller::PullBack(double* position, double step, double max, double pull) const {
    if (step != 0) return;
    if (*position < 0) {
        *position = std::min(0.0, *position + pull);
    } else if (*position > max) {
        *position = std::max(max, *position - pull);
    }
}

void Scroller::FlickStep(double dt) {
    const double maxX = GetMaxPosX();
    const double maxY = GetMaxPosY();
    elapsedStep += dt;
    // Steps below a pixel move nothing that shows: leaving there bounds the loop after a long stall.
    while (elapsedStep >= stepDuration) {
        elapsedStep -= stepDuration;
        offsetX += stepX;
        offsetY += stepY;
        stepX *= FLICK_DECAY;
        stepY *= FLICK_DECAY;
        if (std::fabs(stepX) < 1 && std::fabs(stepY) < 1) {
            elapsedStep = std::min(elapsedStep, stepDuration);
            break;
        }
    }
    double x = flickStartX + offsetX + elapsedStep * stepX / stepDuration;
    double y = flickStartY + offsetY + elapsedStep * stepY / stepDuration;
    StopStepAtBounce(&x, &stepX, maxX);
    StopStepAtBounce(&y, &stepY, maxY);
    const double pull = PULL_PER_SECOND * bounce * dt;
    PullBack(&x, stepX, maxX, pull);
    PullBack(&y, stepY, maxY, pull);
    // A stopped direction keeps its clamped or pulled position as its offset, so the next call
    // goes on from there while the other direction still runs.
    if (stepX == 0) offsetX = x - flickStartX;
    if (stepY == 0) offsetY = y - flickStartY;
    if (stepX == 0 && stepY == 0) {
        EndFlick(x, y);
        return;
    }
    if (x == scrollX && y == scrollY) return;
    if (!InternalSetScrollPos(x, y, LIMIT_BOUNCE, 0)) EndFlick(x, y);
}

void Scroller::EndFlick(double x, double y) {
    if (inertiaCall) {
        inertiaCall->Stop();
        inertiaCall = nullptr;
    }
    InternalSetScrollPos(x, y, LIMIT_CONTENT, SETTLE_SECONDS);
}

// --- Wheel ---

// Scrolls as a short drag would, within the drag's bounds, and settles as a released drag does. A vertical
// wheel moves a list that scrolls only sideways.
bool Scroller::OnWheel(double dx, double dy) {
    if (!content) return false;
    bool horizontal = interactiveHorzScroll && CanScrollHorizontally();
    bool vertical = interactiveVertScroll && CanScrollVertically();
    if (horizontal && !vertical && dx == 0) std::swap(dx, dy);
    double moveX = horizontal ? dx : 0;
    double moveY = vertical ? dy : 0;
    if (moveX == 0 && moveY == 0) return false;
    // A touch in progress keeps control: the wheel is taken but moves nothing.
    if (tracking) return true;
    StopAnimation();
    // A stopped settle leaves the content on its way: the wheel continues from what is shown.
    scrollX = -content->GetLeft();
    scrollY = -content->GetTop();
    const double step = WHEEL_STEP_INDENTS * GetDefIndent();
    InternalSetScrollPos(scrollX + moveX * step, scrollY + moveY * step, LIMIT_DRAG, 0);
    Settle(LIMIT_EXTRA);
    return true;
}

void Scroller::OnDescendantFocused(Layer* descendant) {
    if (content && content->IsDescendantChild(descendant)) EnsureVisible(descendant, KEY_SCROLL_SECONDS);
}

// Keys act on the vertical direction if it can scroll, otherwise on the horizontal one. The
// position is already the target of a running slide, so repeated keys add up from there. A key
// that finds the position at its end still returns true.
bool Scroller::OnScrollKey(int key) {
    if (!content || !IsVisible()) return false;
    const bool vertical = CanScrollVertically();
    if (!vertical && !CanScrollHorizontally()) return false;
    const double view = vertical ? GetHeight() : GetWidth();
    const double max = vertical ? GetMaxPosY() : GetMaxPosX();
    double at = vertical ? scrollY : scrollX;
    switch (key) {
        case KeyCodes::PAGE_UP:
            at -= PAGE_SHARE * view;
            break;
        case KeyCodes::PAGE_DOWN:
            at += PAGE_SHARE * view;
            break;
        case KeyCodes::HOME:
            at = 0;
            break;
        case KeyCodes::END:
            at = max;
            break;
        default:
            return false;
    }
    at = std::clamp(at, 0.0, max);
    SetScrollPos(vertical ? scrollX : at, vertical ? at : scrollY, true, KEY_SCROLL_SECONDS);
    return true;
}

}  // namespace Kiv
