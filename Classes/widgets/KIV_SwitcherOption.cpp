/*
 * Keeps the state text in step with the slider: a change made on the slider arrives through its
 * change delegator and InvokeMethod, one made in code through SetPosition, and both end in
 * ShowState.
 */
#include "KIV_SwitcherOption.h"

namespace Kiv {

SwitcherOption::SwitcherOption(Visual* owner, Slider* slider) : OptionRow(owner) {
    SetControlLayer(slider);
    slider->SetRange(2);
    slider->SetChangeDelegator(CreateWeakDelegator(METHOD_CHANGED_PROC));
}

Slider* SwitcherOption::GetSlider() const {
    auto* slider = dynamic_cast<Slider*>(GetControlLayer());
    KIV_ASSERT(slider != nullptr);
    return slider;
}

bool SwitcherOption::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_CHANGED_PROC) return OptionRow::InvokeMethod(methodId, params);
    // ShowState comes second, so it shows the position as the delegator's receiver leaves it.
    CallChangedDelegator();
    ShowState();
    return true;
}

void SwitcherOption::SetPosition(int position) {
    GetSlider()->SetIntegerPosition(position);
    ShowState();
}

void SwitcherOption::SetStateStrings(Str* text0, Str* text1) {
    texts[0] = text0;
    texts[1] = text1;
    ShowState();
}

void SwitcherOption::ShowState() {
    SetState(texts[GetPosition() == 0 ? 0 : 1]);
}

}  // namespace Kiv
