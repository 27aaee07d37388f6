/*
 * Covers the option row with one click area and turns its three callbacks into a sound, a
 * background and a change report. All three arrive through InvokeMethod as method ids, and ids not
 * handled there go on to OptionRow.
 */
#include "KIV_SelectionOption.h"

#include "KIV_Audio.h"
#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(SelectionOption, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> SelectionOption::_defaultClickSound;

void SelectionOption::_KivInitClass() {
    _defaultClickSound = nullptr;
}

SelectionOption::SelectionOption(Visual* owner, Layer* selected, Layer* control)
    : OptionRow(owner), selectedBackground(selected) {
    SetControlLayer(control);
    clickArea = new ClickArea(this);
    clickArea->SetTouchDelegator(CreateWeakDelegator(METHOD_TOUCHED_PROC));
    clickArea->SetPressDelegator(CreateWeakDelegator(METHOD_PRESSED_PROC));
    clickArea->SetClickDelegator(CreateWeakDelegator(METHOD_CLICKED_PROC));
    AddLayer(clickArea, CLICK_AREA_Z);
}

bool SelectionOption::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_TOUCHED_PROC:
            // Sounds only while a touch is on, so a callback made after it ends stays silent. The
            // row's own sound wins over the class-wide default; with neither, nothing plays.
            if (clickArea->IsTouching()) {
                Str* name = clickSound ? clickSound.Get() : _defaultClickSound.Get();
                if (name) Audio::PlayEffect(name);
            }
            return true;
        case METHOD_PRESSED_PROC:
            SetBackground(clickArea->IsPressed() ? selectedBackground.Get() : nullptr);
            return true;
        case METHOD_CLICKED_PROC:
            CallChangedDelegator();
            return true;
        default:
            return OptionRow::InvokeMethod(methodId, params);
    }
}

void SelectionOption::OnSize() {
    OptionRow::OnSize();
    clickArea->SetBounds(0, 0, GetWidth(), GetHeight());
}

}  // namespace Kiv
