/*
 * Keeps the state text of an option row in step with its check box, by taking over the box's
 * change delegator and refreshing the text after each change, whether clicked or set in code.
 */
#include "KIV_CheckBoxOption.h"

namespace Kiv {

CheckBoxOption::CheckBoxOption(Visual* owner, CheckBox* checkBox) : OptionRow(owner) {
    SetControlLayer(checkBox);
    checkBox->SetChangeDelegator(CreateWeakDelegator(METHOD_CHANGED_PROC));
}

CheckBox* CheckBoxOption::GetCheckBox() const {
    auto* checkBox = dynamic_cast<CheckBox*>(GetControlLayer());
    KIV_ASSERT(checkBox != nullptr);
    return checkBox;
}

bool CheckBoxOption::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_CHANGED_PROC) return OptionRow::InvokeMethod(methodId, params);
    // The text is set after the handler has run, so it also reflects a state the handler changed.
    CallChangedDelegator();
    ShowState();
    return true;
}

void CheckBoxOption::SetChecked(bool value) {
    GetCheckBox()->SetChecked(value);
    ShowState();
}

void CheckBoxOption::SetStateStrings(Str* checked, Str* unchecked) {
    checkedText = checked;
    uncheckedText = unchecked;
    ShowState();
}

void CheckBoxOption::ShowState() {
    SetState(IsChecked() ? checkedText : uncheckedText);
}

}  // namespace Kiv
