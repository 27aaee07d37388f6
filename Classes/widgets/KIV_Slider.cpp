/*
 * Keeps the value as one position from 0 to 1, from which the thumb's place and the nearest step
 * are worked out. A touch on the thumb takes the capture and stores the start position; moves then
 * go through MoveTo, which places the thumb and reports changes, until the end snaps to a step or
 * a cancel restores the start. Keys change the value through MoveTo as well.
 */
#include "KIV_Slider.h"

#include <algorithm>

#include "KIV_Audio.h"
#include "KIV_Clickable.h"
#include "KIV_KeyCodes.h"
#include "KIV_Library.h"
#include "KIV_Math.h"

namespace Kiv {

KIV_REGISTER_CLASS(Slider, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> Slider::_defaultClickSound;

void Slider::_KivInitClass() {
    _defaultClickSound = nullptr;
}

Slider::Slider(Visual* owner) : Layer(owner) {}

// --- Value ---

void Slider::SetRange(int steps) {
    KIV_ASSERT(steps > 1);
    range = steps;
}

void Slider::SetPosition(double value) {
    KIV_ASSERT(value >= 0 && value <= 1);
    position = value;
    PlaceThumbs();
}

void Slider::SetIntegerPosition(int step) {
    KIV_ASSERT(range > 1);
    KIV_ASSERT(step >= 0 && step < range);
    // Dividing by range - 1 puts the last step exactly at 1: with range 5, step 3 becomes 3 / 4 =
    // 0.75.
    SetPosition(std::clamp(static_cast<double>(step) / (range - 1), 0.0, 1.0));
}

int Slider::GetIntegerPosition() const {
    KIV_ASSERT(range > 1);
    return Math::RoundNear((range - 1) * position);
}

// --- Layers ---

void Slider::SetThumbLayer(Layer* normal, Layer* pressed, double width) {
    KIV_ASSERT(normal != nullptr && pressed != nullptr);
    KIV_ASSERT(width > 0);
    ReplacePair(normalThumb, pressedThumb, normal, pressed, THUMB_Z);
    normalThumb = normal;
    pressedThumb = pressed;
    thumbWidth = width;
    OnSize();
}

void Slider::SetBackground(Layer* normal, Layer* pressed, double height) {
    ReplacePair(normalBackground, pressedBackground, normal, pressed, BACKGROUND_Z);
    normalBackground = normal;
    pressedBackground = pressed;
    backgroundHeight = height;
    OnSize();
}

void Slider::ReplacePair(Layer* oldNormal, Layer* oldPressed, Layer* normal, Layer* pressed, int z) {
    Ptr<Layer> keepNormal = oldNormal;
    Ptr<Layer> keepPressed = oldPressed;
    for (Layer* old : {oldNormal, oldPressed}) {
        // The parent test lets one layer serve as both looks: the second pass finds it already
        // removed, and below already added, and skips it.
        if (old && old->GetParent() == this) RemoveLayer(old);
    }
    for (Layer* layer : {normal, pressed}) {
        if (layer && layer->GetParent() != this) AddLayer(layer, z);
    }
}

void Slider::OnSize() {
    double w = GetWidth();
    double h = GetHeight();
    double trackH = h * backgroundHeight;
    for (Layer* background : {normalBackground.Get(), pressedBackground.Get()}) {
        if (background) background->SetBounds(0, (h - trackH) * 0.5, w, trackH);
    }
    PlaceThumbs();
    ShowState();
}

void Slider::PlaceThumbs() {
    if (!normalThumb) return;
    double thumbW = GetThumbWidth();
    // The thumb's left edge travels the width less the thumb: 200 wide with a 40 wide thumb,
    // position 0.5 puts it at 80.
    normalThumb->SetBounds((GetWidth() - thumbW) * position, 0, thumbW, GetHeight());
    pressedThumb->SetBounds(normalThumb);
}

void Slider::ShowState() {
    // One layer used for both looks stays visible. Before a thumb is set both are null and equal,
    // so nothing is dereferenced.
    if (normalThumb != pressedThumb) {
        normalThumb->SetVisibleFlag(!pressed);
        pressedThumb->SetVisibleFlag(pressed);
    }
    if (normalBackground != pressedBackground && normalBackground && pressedBackground) {
        normalBackground->SetVisibleFlag(!pressed);
        pressedBackground->SetVisibleFlag(pressed);
    }
}

// --- Keys ---

bool Slider::IsKeyFocusable() {
    return normalThumb && !IsZeroSize() && IsActive() && IsVisible() && IsEnabled();
}

bool Slider::OnFocusKey(int key) {
    const bool sideways = key == KeyCodes::LEFT || key == KeyCodes::RIGHT;
    const bool flip = range == 2 && (key == KeyCodes::ENTER || key == KeyCodes::SPACE);
    if (!sideways && !flip) return false;
    // The finger has the thumb: the key is taken and does nothing.
    if (dragging) return true;
    if (flip) {
        MoveByKey(GetIntegerPosition() == 0 ? 1.0 : 0.0);
        return true;
    }
    const int direction = key == KeyCodes::RIGHT ? 1 : -1;
    // At an end the key is still taken: the focus stays on the slider.
    if (range > 1) {
        const int step = std::clamp(GetIntegerPosition() + direction, 0, range - 1);
        MoveByKey(static_cast<double>(step) / (range - 1));
    } else {
        MoveByKey(std::clamp(position + direction * KEY_STEP, 0.0, 1.0));
    }
    return true;
}

void Slider::MoveByKey(double value) {
    // Delegators run inside these calls and may drop the last reference to the slider; this one
    // keeps it alive until the release is reported.
    Ptr<Slider> keep = this;
    SetPressed(true);
    MoveTo(value);
    SetPressed(false);
}

// --- Touches ---

bool Slider::IsOnThumb(double x, double y) {
    if (!normalThumb || y < 0 || y > GetHeight()) return false;
    double thumbW = GetThumbWidth();
    double span = std::max(thumbW, GetComfortTouchSize());
    double center = normalThumb->GetLeft() + thumbW * 0.5;
    return x >= center - span * 0.5 && x <= center + span * 0.5;
}

bool Slider::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    if (dragging || !IsOnThumb(event->GetX(), event->GetY())) return false;
    if (!SetCapture()) return false;
    dragging = true;
    startPosition = position;
    // Remembers where on the thumb the finger landed, so the thumb does not jump to centre itself
    // under it on the first move.
    grabOffset = event->GetX() - (normalThumb->GetLeft() + GetThumbWidth() * 0.5);
    Str* name = clickSound ? clickSound.Get() : _defaultClickSound.Get();
    if (name) Audio::PlayEffect(name);
    SetPressed(true);
    return true;
}

bool Slider::OnSingleTouchMove(SingleTouchEvent* event) {
    if (!dragging) return false;
    Ptr<Slider> keep = this;
    double comfort = GetComfortTouchSize();
    double y = event->GetY();
    if (y < -comfort || y > GetHeight() + comfort) {
        // The drag stays on while the finger is away: coming back presses the thumb again, and
        // letting go out here keeps the start position.
        SetPressed(false);
        MoveTo(startPosition);
        return true;
    }
    SetPressed(true);
    double thumbW = GetThumbWidth();
    double track = GetWidth() - thumbW;
    // A track no wider than the thumb has nowhere to move it (and would divide by zero).
    if (track <= 0) return true;
    // Reverses PlaceThumbs: 200 wide, thumb 40, no grab offset, x 100 gives (100 - 20) / 160 =
    // 0.5.
    MoveTo(std::clamp((event->GetX() - grabOffset - thumbW * 0.5) / track, 0.0, 1.0));
    return true;
}

bool Slider::OnSingleTouchEnd(SingleTouchEvent*) {
    if (!dragging) return false;
    Ptr<Slider> keep = this;
    // Cleared before the capture is released, so that OnCaptureCanceled, should it follow, finds
    // no drag and does not restore the start.
    dragging = false;
    ReleaseThisCapture();
    if (!pressed) return true;
    SetPressed(false);
    // With range 5, a release at 0.6 is step 2 and snaps to 0.5. SetIntegerPosition calls no
    // delegator, so the change is told below, even when the step is the one last reported.
    if (range > 1) SetIntegerPosition(GetIntegerPosition());
    Notify(changeDelegator);
    return true;
}

bool Slider::OnSingleTouchCancel(SingleTouchEvent*) {
    if (!dragging) return false;
    CancelTouch();
    return true;
}

void Slider::OnCaptureCanceled() {
    if (dragging) RestoreStart();
}

void Slider::CancelTouch() {
    if (!dragging) return;
    Ptr<Slider> keep = this;
    RestoreStart();
    ReleaseThisCapture();
}

void Slider::RestoreStart() {
    dragging = false;
    SetPressed(false);
    MoveTo(startPosition);
}

void Slider::MoveTo(double value) {
    bool stepped = range > 1;
    int oldStep = stepped ? GetIntegerPosition() : 0;
    double old = position;
    SetPosition(value);
    // A stepped slider reports steps only: with range 5, going from 0.5 to 0.6 moves the thumb but
    // stays on step 2 and calls nobody.
    bool changed = stepped ? GetIntegerPosition() != oldStep : position != old;
    if (changed) Notify(changeDelegator);
}

void Slider::SetPressed(bool value) {
    if (value == pressed) return;
    pressed = value;
    ShowState();
    Notify(pressDelegator);
}

void Slider::Notify(Delegator* delegator) {
    Clickable::Call(delegator, id);
}

}  // namespace Kiv
