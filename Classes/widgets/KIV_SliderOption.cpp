/*
 * Ties the slider in the row to the row's state text and change delegator. The slider's changes
 * come back through InvokeMethod, while SetPosition and SetStateStrings refresh the text
 * themselves; all of them rely on ShowState, which picks the text by step.
 */
#include "KIV_SliderOption.h"

#include <algorithm>

namespace Kiv {

SliderOption::SliderOption(Visual* owner, Slider* slider) : OptionRow(owner) {
    SetControlLayer(slider);
    slider->SetChangeDelegator(CreateWeakDelegator(METHOD_CHANGED_PROC));
}

Slider* SliderOption::GetSlider() const {
    auto* slider = dynamic_cast<Slider*>(GetControlLayer());
    KIV_ASSERT(slider != nullptr);
    return slider;
}

bool SliderOption::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_CHANGED_PROC) return OptionRow::InvokeMethod(methodId, params);
    CallChangedDelegator();
    ShowState();
    return true;
}

void SliderOption::SetPosition(int step) {
    GetSlider()->SetIntegerPosition(step);
    ShowState();
}

void SliderOption::SetStateStrings(Array<Str*>* texts) {
    KIV_ASSERT(texts != nullptr);
    stateStrings = texts->Copy();
    Ptr<Font> font = GetStateFont();
    if (!font) font = Font::CreateDefault(1.0);
    double widest = 0;
    for (Str* text : *stateStrings) {
        Ptr<Size> size = MeasureText(text, font);
        widest = std::max(widest, size->GetWidth());
    }
    SetMaxStateWidth(widest);
    if (GetSlider()->GetRange() > 0) ShowState();
}

void SliderOption::ShowState() {
    Slider* slider = GetSlider();
    // GetIntegerPosition asserts a range above 1, so a continuous slider (-1) leaves here and gets
    // no text.
    if (!stateStrings || slider->GetRange() < 2) return;
    int step = slider->GetIntegerPosition();
    // With fewer texts than steps, the text shown last stays.
    if (step < stateStrings->GetCount()) SetState(stateStrings->GetAt(step));
}

// The row passes every touch to the slider in the slider's coordinates; the slider's own hit span decides.
bool SliderOption::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    Slider* slider = GetSlider();
    // With the slider's left at 200, a touch at row x 230 reaches it as 30, the coordinates its
    // thumb test works in.
    Ptr<TouchEvent> shifted = event->CreateCopyWithOffset(-slider->GetLeft(), -slider->GetTop());
    auto* single = dynamic_cast<SingleTouchEvent*>(shifted.Get());
    return single && slider->OnPreviewSingleTouchBegin(single);
}

}  // namespace Kiv
