// A layer that shows part of a larger content layer and lets the user drag it, with inertia after a flick
// and an elastic overshoot at the ends; the mouse wheel scrolls it too. It also decides, for every touch
// that begins on it, whether the touch is a scroll or belongs to the controls inside the content: the touch
// is held back from the content for a short delay (or until the finger has moved a little) and is then
// handed on unchanged or taken. The list screens and the pair layout scroll their content with it.
#pragma once

#include <cstdint>

#include "KIV_DelayCall.h"
#include "KIV_Layer.h"
#include "KIV_MoveToAction.h"
#include "KIV_Ptr.h"
#include "KIV_RepeatCall.h"
#include "KIV_TimeMeter.h"

namespace Kiv {

class Scroller : public Layer {
public:
    // How a requested position is kept in range on each axis (horizontal shown; vertical likewise).
    static constexpr int LIMIT_NONE = 0;     // unlimited
    static constexpr int LIMIT_BOUNCE = 1;   // -bounce .. max + bounce (flick steps)
    static constexpr int LIMIT_CONTENT = 2;  // 0 .. max (settling, validated positions)
    static constexpr int LIMIT_EXTRA = 3;    // -extraLeft .. max + extraRight (a released drag)
    // -max(extraLeft, bounce) .. max + max(extraRight, bounce), never further out than already (dragging)
    static constexpr int LIMIT_DRAG = 5;

    static constexpr double SETTLE_SECONDS = 0.25;
    // A finger that rested this long restarts the flick sample; a release this long after the last move
    // is no flick.
    static constexpr double REST_SECONDS = 0.1;
    static constexpr double MIN_FLICK_SAMPLE_SECONDS = 0.03;
    static constexpr double FLICK_DECAY = 0.98;
    // A flick beyond an end is pulled back at this many bounce distances per second.
    static constexpr double PULL_PER_SECOND = 8;
    // One wheel step scrolls this many default indents.
    static constexpr double WHEEL_STEP_INDENTS = 3;
    static constexpr double PAGE_SHARE = 0.9;
    static constexpr double KEY_SCROLL_SECONDS = 0.25;

    explicit Scroller(Visual* owner);
    bool IsScroller() override { return true; }

    // --- Content ---
    // Stops any animation; the layer (null clears) becomes the content at z-order -1, and its current size
    // the scrolled size. A caller that lays the content out again sets it again.
    void SetContent(Layer* layer);
    Layer* GetContent() const { return content; }

    // --- Position: the content point shown at the top left ---
    double GetScrollPosX() const { return scrollX; }
    double GetScrollPosY() const { return scrollY; }
    double GetMaxPosX() const;
    double GetMaxPosY() const;
    bool CanScrollHorizontally() const { return GetMaxPosX() > 0; }
    bool CanScrollVertically() const { return GetMaxPosY() > 0; }
    // Unvalidated, at once.
    void SetScrollPos(double x, double y) { SetScrollPos(x, y, false, 0); }
    // Stops any animation; kept within 0 .. max when validated; animated when duration > 0.
    void SetScrollPos(double x, double y, bool validate, double duration);
    // The point of the content (on the axes the user may scroll) in the middle of the scroller.
    void CenterContent(double x, double y, double duration);
    void CenterContent(Layer* layer, double duration);
    // Scrolls as little as needed (on the axes the user may scroll) to show the rectangle of the content.
    void EnsureVisible(double x, double y, double w, double h, double duration);
    void EnsureVisible(Layer* layer, double duration);
    // Stops the flick and the settling and lets go of a drag.
    void StopAnimation();

    // --- Behaviour ---
    // How far a released drag may stay beyond each end.
    void SetExtraScroll(double left, double top, double right, double bottom);
    double GetBounce() const { return bounce; }
    void SetScrollEnterDelay(double seconds) { scrollEnterDelay = seconds; }
    double GetScrollEnterDelay() const { return scrollEnterDelay; }
    void SetScrollEnterOffset(double distance) { scrollEnterOffset = distance; }
    double GetScrollEnterOffset() const { return scrollEnterOffset; }
    void SetInteractiveHorzScroll(bool on) { interactiveHorzScroll = on; }
    void SetInteractiveVertScroll(bool on) { interactiveVertScroll = on; }
    bool GetInteractiveHorzScroll() const { return interactiveHorzScroll; }
    bool GetInteractiveVertScroll() const { return interactiveVertScroll; }
    bool IsDragging() const { return dragging; }
    bool IsFlicking() const { return inertiaCall != nullptr; }

    // Called after every change of the position, before the content moves.
    virtual void OnScrollPositionChanged() {}

    // --- Layer ---
    bool InvokeMethod(int methodId, Array<Object*>* params) override;
    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;
    bool OnPreviewSingleTouchMove(SingleTouchEvent* event) override;
    bool OnPreviewSingleTouchEnd(SingleTouchEvent* event) override;
    bool OnSingleTouchCancel(SingleTouchEvent* event) override;
    void OnCaptureCanceled() override;
    void OnSize() override;
    bool OnWheel(double dx, double dy) override;
    // The focused row scrolls into view; the page keys move a page (nine tenths of the view) or to an end,
    // on the axis the list scrolls.
    void OnDescendantFocused(Layer* descendant) override;
    bool OnScrollKey(int key) override;

protected:
    // The one path by which the position changes; true when the content is moving or moved.
    bool InternalSetScrollPos(double x, double y, int mode, double duration);

private:
    double Limit(double value, double current, double max, double extraNear, double extraFar, int mode) const;
    // True for an event to pass over: one being handed on, or one seen already.
    bool SkipEvent(SingleTouchEvent* event);
    void EndTracking();
    void CancelEnterCall();
    void FlushHeldBack();
    bool FlickSuits(double rawX, double rawY) const;
    void StartFlick(double x, double y);
    void FlickStep(double dt);
    // Step 3 of a flick step on one axis: the step stops at the bounce limits, where the position stays.
    void StopStepAtBounce(double* position, double* step, double max) const;
    void PullBack(double* position, double step, double max, double pull) const;
    void EndFlick(double x, double y);
    void Settle(int mode);

    Ptr<Layer> content;
    double scrollX = 0;
    double scrollY = 0;
    double contentWidth = 0;
    double contentHeight = 0;
    Ptr<MoveToAction> moveAction;
    double extraLeft = 0;
    double extraTop = 0;
    double extraRight = 0;
    double extraBottom = 0;
    double bounce = 0;
    double scrollEnterDelay = 0.4;
    double scrollEnterOffset = 0;
    bool interactiveHorzScroll = true;
    bool interactiveVertScroll = true;
    bool tracking = false;
    bool dragging = false;
    double touchStartX = 0;
    double touchStartY = 0;
    double lastX = 0;
    double lastY = 0;
    double moveInterval = -1.0;
    Ptr<TimeMeter> moveMeter;
    double sampleX = 0;
    double sampleY = 0;
    int sampleCount = 0;
    Ptr<TimeMeter> sampleMeter;
    Ptr<DelayCall> enterCall;
    Ptr<RepeatCall> inertiaCall;
    double stepDuration = 0;
    double stepX = 0;
    double stepY = 0;
    double elapsedStep = 0;
    double offsetX = 0;
    double offsetY = 0;
    double flickStartX = 0;
    double flickStartY = 0;
    int64_t lastEventId = -1;
    bool flushing = false;
};

}  // namespace Kiv
