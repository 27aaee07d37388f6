// An option row with a slider: the state text names the slider's step (one text per step), and a touch
// anywhere on the row is offered to the slider, which takes it when it lands on its thumb.
#pragma once

#include "KIV_Array.h"
#include "KIV_OptionRow.h"
#include "KIV_Slider.h"

namespace Kiv {

class SliderOption : public OptionRow {
public:
    SliderOption(Visual* owner, Slider* slider);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    void SetRange(int steps) { GetSlider()->SetRange(steps); }
    int GetRange() const { return GetSlider()->GetRange(); }
    // A step; the state text follows, no delegator is called.
    void SetPosition(int step);
    int GetPosition() const { return GetSlider()->GetIntegerPosition(); }
    double GetDoublePosition() const { return GetSlider()->GetPosition(); }
    void SetPressDelegator(Delegator* delegator) { GetSlider()->SetPressDelegator(delegator); }
    Delegator* GetPressDelegator() const { return GetSlider()->GetPressDelegator(); }
    bool IsPressed() const { return GetSlider()->IsPressed(); }
    // One text per step (copied); also reserves the widest of them beside the slider.
    void SetStateStrings(Array<Str*>* texts);
    Slider* GetSlider() const;

    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;

private:
    void ShowState();

    Ptr<Array<Str*>> stateStrings;
};

}  // namespace Kiv
