// An option row with a two-step slider as a switch, and a state text for each of its two positions.
#pragma once

#include "KIV_OptionRow.h"
#include "KIV_Slider.h"

namespace Kiv {

class SwitcherOption : public OptionRow {
public:
    // The slider's range becomes 2.
    SwitcherOption(Visual* owner, Slider* slider);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // 0 or 1; the state text follows, no delegator is called.
    void SetPosition(int position);
    int GetPosition() const { return GetSlider()->GetIntegerPosition(); }
    // The texts of position 0 and of position 1.
    void SetStateStrings(Str* text0, Str* text1);
    Slider* GetSlider() const;

private:
    void ShowState();

    Ptr<Str> texts[2];
};

}  // namespace Kiv
