// An option row with a check box, and a state text for checked and one for unchecked.
#pragma once

#include "KIV_CheckBox.h"
#include "KIV_OptionRow.h"

namespace Kiv {

class CheckBoxOption : public OptionRow {
public:
    CheckBoxOption(Visual* owner, CheckBox* checkBox);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // The state text follows, no delegator is called.
    void SetChecked(bool value);
    bool IsChecked() const { return GetCheckBox()->IsChecked(); }
    // The checked text first.
    void SetStateStrings(Str* checkedText, Str* uncheckedText);
    CheckBox* GetCheckBox() const;

private:
    void ShowState();

    Ptr<Str> checkedText;
    Ptr<Str> uncheckedText;
};

}  // namespace Kiv
