/*
 * Turns the touches, presses and clicks of one click area into the state and look of a check box.
 * The click area covers the whole box and reports back through InvokeMethod, where a click flips
 * the checked flag, refreshes the look and then notifies the change delegator. Setters for marks,
 * anchors and backgrounds go through OnSize, which places the layers again and ends in ShowState.
 * ShowState derives visibility afresh from the checked flag and the click area's pressed state.
 */
#include "KIV_CheckBox.h"

#include "KIV_Audio.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(CheckBox, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> CheckBox::_defaultClickSound;

void CheckBox::_KivInitClass() {
    _defaultClickSound = nullptr;
}

CheckBox::CheckBox(Visual* owner) : Layer(owner) {
    clickArea = new ClickArea(this);
    clickArea->SetOverrideScrolling(true);
    clickArea->SetTouchDelegator(CreateWeakDelegator(METHOD_TOUCHED_PROC));
    clickArea->SetPressDelegator(CreateWeakDelegator(METHOD_PRESSED_PROC));
    clickArea->SetClickDelegator(CreateWeakDelegator(METHOD_CLICKED_PROC));
    AddLayer(clickArea, CLICK_AREA_Z);
}

bool CheckBox::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_TOUCHED_PROC:
            // The click area reports the end of a touch through the same delegator, so this test
            // limits the sound to its start. A sound set on this box goes before the default one.
            if (clickArea->IsTouching()) {
                Str* name = clickSound ? clickSound.Get() : _defaultClickSound.Get();
                if (name) Audio::PlayEffect(name);
            }
            return true;
        case METHOD_PRESSED_PROC:
            ShowState();
            Notify(pressDelegator);
            return true;
        case METHOD_CLICKED_PROC:
            // The flag flips before the delegator is called, so a handler asking IsChecked gets
            // the new state.
            checked = !checked;
            ShowState();
            Notify(changeDelegator);
            return true;
        default:
            return Layer::InvokeMethod(methodId, params);
    }
}

void CheckBox::Notify(Delegator* delegator) {
    if (!delegator) return;
    // The local reference keeps the delegator alive if its handler replaces it with another one
    // during the call.
    Ptr<Delegator> keep = delegator;
    keep->Invoke(Ptr<Array<Object*>>(clickArea->CreateIdParameters()));
}

void CheckBox::SetChecked(bool value) {
    if (value == checked) return;
    checked = value;
    ShowState();
}

// --- Layers ---

void CheckBox::SetCheckedLayer(Layer* normal, Layer* pressed, double size) {
    SetMark(&checkedMark, normal, pressed, size);
}

void CheckBox::SetUncheckedLayer(Layer* normal, Layer* pressed, double size) {
    SetMark(&uncheckedMark, normal, pressed, size);
}

void CheckBox::SetMark(Mark* mark, Layer* normal, Layer* pressed, double size) {
    // Runs before the fields are overwritten, because the old layers have to be taken out of the
    // tree first.
    ReplacePair(mark->normal, mark->pressed, normal, pressed, MARK_Z);
    mark->normal = normal;
    mark->pressed = pressed;
    mark->size = size;
    OnSize();
}

void CheckBox::SetCheckedAnchor(double x, double y) {
    checkedMark.anchorX = x;
    checkedMark.anchorY = y;
    OnSize();
}

void CheckBox::SetUncheckedAnchor(double x, double y) {
    uncheckedMark.anchorX = x;
    uncheckedMark.anchorY = y;
    OnSize();
}

void CheckBox::SetBackground(Layer* normal, Layer* pressed) {
    ReplacePair(normalBackground, pressedBackground, normal, pressed, BACKGROUND_Z);
    normalBackground = normal;
    pressedBackground = pressed;
    OnSize();
}

void CheckBox::ReplacePair(Layer* oldNormal, Layer* oldPressed, Layer* normal, Layer* pressed, int z) {
    Ptr<Layer> keepNormal = oldNormal;
    Ptr<Layer> keepPressed = oldPressed;
    for (Layer* old : {oldNormal, oldPressed}) {
        // Removal comes before adding, so a layer that is in both the old and the new pair goes
        // back in with the given z.
        if (old && old->GetParent() == this) RemoveLayer(old);
    }
    for (Layer* layer : {normal, pressed}) {
        // When one layer serves as both normal and pressed, the second round finds it already
        // added and skips it. Null layers are passed over, which lets a caller clear a look.
        if (layer && layer->GetParent() != this) AddLayer(layer, z);
    }
}

// --- Look ---

void CheckBox::OnSize() {
    clickArea->SetBounds(0, 0, GetWidth(), GetHeight());
    for (Layer* background : {normalBackground.Get(), pressedBackground.Get()}) {
        if (background) background->SetBounds(0, 0, GetWidth(), GetHeight());
    }
    PlaceMark(checkedMark);
    PlaceMark(uncheckedMark);
    ShowState();
}

void CheckBox::PlaceMark(const Mark& mark) {
    double w = GetWidth() * mark.size;
    double h = GetHeight() * mark.size;
    // The anchor is the centre of the mark. In a 200 by 100 box, size 0.5 and anchor (0.25, 0.5)
    // give a 100 by 50 mark at left 200 * 0.25 - 50 = 0 and top 100 * 0.5 - 25 = 25.
    double left = GetWidth() * mark.anchorX - w * 0.5;
    double top = GetHeight() * mark.anchorY - h * 0.5;
    for (Layer* layer : {mark.normal.Get(), mark.pressed.Get()}) {
        if (layer) layer->SetBounds(left, top, w, h);
    }
}

void CheckBox::ShowState() {
    bool pressed = IsPressed();
    ShowPair(checkedMark.normal, checkedMark.pressed, checked, pressed);
    ShowPair(uncheckedMark.normal, uncheckedMark.pressed, !checked, pressed);
    ShowPair(normalBackground, pressedBackground, true, pressed);
}

// One layer for both looks (or a normal look alone) is visible exactly when shown; otherwise the look of the
// pressed state.
void CheckBox::ShowPair(Layer* normal, Layer* pressed, bool shown, bool isPressed) {
    if (normal == pressed || !pressed) {
        if (normal) normal->SetVisibleFlag(shown);
        return;
    }
    // With a pressed layer but no normal one, nothing is visible until the box is pressed.
    if (normal) normal->SetVisibleFlag(shown && !isPressed);
    if (pressed) pressed->SetVisibleFlag(shown && isPressed);
}

}  // namespace Kiv
