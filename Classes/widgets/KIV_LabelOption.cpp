/*
 * Passes a new text to the row's label, which takes its optimal size before the row lays out
 * around it.
 */
#include "KIV_LabelOption.h"

namespace Kiv {

LabelOption::LabelOption(Visual* owner, Label* label) : OptionRow(owner) {
    SetControlLayer(label);
}

Label* LabelOption::GetLabel() const {
    auto* label = dynamic_cast<Label*>(GetControlLayer());
    KIV_ASSERT(label != nullptr);
    return label;
}

void LabelOption::SetText(Str* text) {
    Label* label = GetLabel();
    label->SetText(text);
    label->SetOptimalSize();
    OnSize();
}

}  // namespace Kiv
