// An option row that shows a label as its control, for values the player reads but does not change.
#pragma once

#include "KIV_Label.h"
#include "KIV_OptionRow.h"

namespace Kiv {

class LabelOption : public OptionRow {
public:
    LabelOption(Visual* owner, Label* label);

    void SetText(Str* text);
    Str* GetText() const { return GetLabel()->GetText(); }
    Label* GetLabel() const;
};

}  // namespace Kiv
