// A slider: a thumb dragged along a track, continuously or in steps (which it snaps to on release), with
// normal and pressed looks of track and thumb. It takes a touch only on the thumb, widened to a comfortable
// touch size; a finger that strays far from the track puts the thumb back where the drag began.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_Integer.h"
#include "KIV_Layer.h"
#include "KIV_Str.h"

namespace Kiv {

class Slider : public Layer {
public:
    static constexpr int CONTINUOUS = -1;
    static constexpr int THUMB_Z = 1;
    static constexpr int BACKGROUND_Z = 0;

    explicit Slider(Visual* owner);

    // --- Value ---
    // The number of steps, above 1.
    void SetRange(int steps);
    int GetRange() const { return range; }
    // 0 ... 1; calls no delegator.
    void SetPosition(double value);
    double GetPosition() const { return position; }
    // A step of a stepped slider, 0 ... range - 1.
    void SetIntegerPosition(int step);
    // The nearest step (half away from zero).
    int GetIntegerPosition() const;

    // --- Layers: the thumb is width × the slider's height wide; the track height × its height high ---
    void SetThumbLayer(Layer* layer, double width) { SetThumbLayer(layer, layer, width); }
    void SetThumbLayer(Layer* normal, Layer* pressed, double width);
    void SetBackground(Layer* layer, double height) { SetBackground(layer, layer, height); }
    void SetBackground(Layer* normal, Layer* pressed, double height);
    double GetThumbWidth() const { return GetHeight() * thumbWidth; }

    // --- Sound, id and delegators (called with the id as an Integer when one is set) ---
    void SetClickSound(Str* name) { clickSound = name; }
    Str* GetClickSound() const { return clickSound; }
    static void SetDefaultClickSound(Str* name) { _defaultClickSound = name; }
    static Str* GetDefaultClickSound() { return _defaultClickSound; }
    void SetId(int value) { id = new Integer(value); }
    void ClearId() { id = nullptr; }
    int GetId() const { return id ? id->Get() : -1; }
    void SetChangeDelegator(Delegator* delegator) { changeDelegator = delegator; }
    Delegator* GetChangeDelegator() const { return changeDelegator; }
    void SetPressDelegator(Delegator* delegator) { pressDelegator = delegator; }
    Delegator* GetPressDelegator() const { return pressDelegator; }
    bool IsPressed() const { return pressed; }
    bool IsDragging() const { return dragging; }
    // Ends a drag as a cancel does: the thumb goes back where it began.
    void CancelTouch();

    // --- Keys: Left and Right move one step (a tenth of a continuous slider), Enter and Space flip a
    // two-step slider; each change is shown and told as a drag of that step would ---
    static constexpr double KEY_STEP = 0.1;
    bool IsKeyFocusable() override;
    bool OnFocusKey(int key) override;

    // --- Touches ---
    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;
    bool OnSingleTouchMove(SingleTouchEvent* event) override;
    bool OnSingleTouchEnd(SingleTouchEvent* event) override;
    bool OnSingleTouchCancel(SingleTouchEvent* event) override;
    void OnCaptureCanceled() override;
    void OnSize() override;

    static void _KivInitClass();

private:
    bool IsOnThumb(double x, double y);
    // Moves to the value, calling the change delegator when the value the slider reports changed.
    void MoveTo(double value);
    // A change by key: pressed, moved and released, as a short drag.
    void MoveByKey(double value);
    void SetPressed(bool value);
    void RestoreStart();
    void ShowState();
    void PlaceThumbs();
    void ReplacePair(Layer* oldNormal, Layer* oldPressed, Layer* normal, Layer* pressed, int z);
    void Notify(Delegator* delegator);

    Ptr<Layer> normalBackground;
    Ptr<Layer> pressedBackground;
    double backgroundHeight = 1.0;
    Ptr<Layer> normalThumb;
    Ptr<Layer> pressedThumb;
    double thumbWidth = 1.0;
    double position = 0;
    int range = CONTINUOUS;
    bool dragging = false;
    double startPosition = 0;
    double grabOffset = 0;
    bool pressed = false;
    Ptr<Integer> id;
    Ptr<Delegator> changeDelegator;
    Ptr<Delegator> pressDelegator;
    Ptr<Str> clickSound;

    static Ptr<Str> _defaultClickSound;
};

}  // namespace Kiv
