// A check box: backgrounds for the normal and pressed looks, and a checked and an unchecked layer (each with
// a pressed look of its own, or one layer for both) placed by size and anchor within the box. Each click
// toggles it and reports the change; the click sound plays when a finger goes down.
#pragma once

#include "KIV_ClickArea.h"
#include "KIV_Layer.h"
#include "KIV_Str.h"

namespace Kiv {

class CheckBox : public Layer {
public:
    static constexpr int CLICK_AREA_Z = 2;
    static constexpr int MARK_Z = 1;
    static constexpr int BACKGROUND_Z = 0;

    explicit CheckBox(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // Shows the state; calls no delegator.
    void SetChecked(bool value);
    bool IsChecked() const { return checked; }

    // --- Layers: size is the fraction of the box's width and height the layer takes ---
    void SetCheckedLayer(Layer* layer, double size) { SetCheckedLayer(layer, layer, size); }
    void SetCheckedLayer(Layer* normal, Layer* pressed, double size);
    void SetUncheckedLayer(Layer* layer, double size) { SetUncheckedLayer(layer, layer, size); }
    void SetUncheckedLayer(Layer* normal, Layer* pressed, double size);
    // Where the layers' centres go, as fractions of the box; (0.5, 0.5) at first.
    void SetCheckedAnchor(double x, double y);
    void SetUncheckedAnchor(double x, double y);
    void SetBackground(Layer* layer) { SetBackground(layer, layer); }
    void SetBackground(Layer* normal, Layer* pressed);

    // --- Sound, id and delegators ---
    void SetClickSound(Str* name) { clickSound = name; }
    Str* GetClickSound() const { return clickSound; }
    static void SetDefaultClickSound(Str* name) { _defaultClickSound = name; }
    static Str* GetDefaultClickSound() { return _defaultClickSound; }
    void SetId(int value) { clickArea->SetId(value); }
    void ClearId() { clickArea->ClearId(); }
    int GetId() const { return clickArea->GetId(); }
    void SetChangeDelegator(Delegator* delegator) { changeDelegator = delegator; }
    Delegator* GetChangeDelegator() const { return changeDelegator; }
    void SetPressDelegator(Delegator* delegator) { pressDelegator = delegator; }
    Delegator* GetPressDelegator() const { return pressDelegator; }
    bool IsPressed() const { return clickArea->IsPressed(); }
    void CancelTouch() { clickArea->CancelTouch(); }
    ClickArea* GetClickArea() const { return clickArea; }

    void OnSize() override;

    static void _KivInitClass();

private:
    // The normal and pressed looks of one mark, its size and anchor.
    struct Mark {
        Ptr<Layer> normal;
        Ptr<Layer> pressed;
        double size = 1.0;
        double anchorX = 0.5;
        double anchorY = 0.5;
    };

    void SetMark(Mark* mark, Layer* normal, Layer* pressed, double size);
    void ReplacePair(Layer* oldNormal, Layer* oldPressed, Layer* normal, Layer* pressed, int z);
    void ShowState();
    static void ShowPair(Layer* normal, Layer* pressed, bool shown, bool isPressed);
    void PlaceMark(const Mark& mark);
    void Notify(Delegator* delegator);

    Ptr<ClickArea> clickArea;
    Ptr<Layer> normalBackground;
    Ptr<Layer> pressedBackground;
    Mark checkedMark;
    Mark uncheckedMark;
    bool checked = false;
    Ptr<Delegator> changeDelegator;
    Ptr<Delegator> pressDelegator;
    Ptr<Str> clickSound;

    static Ptr<Str> _defaultClickSound;
};

}  // namespace Kiv
