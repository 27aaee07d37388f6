// The game's white option panel: a stack of option rows (sliders, read-only values) divided by thin black
// lines, with an optional header on its top edge. The options and statistics screens are built from it.
#pragma once

#include "KIV_Array.h"
#include "KIV_LabelOption.h"
#include "KIV_Layer.h"
#include "KIV_OptionRow.h"
#include "KIV_Ptr.h"
#include "KIV_SliderOption.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Str.h"
#include "KIV_SwitcherOption.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class OptionPane : public Kiv::Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int LAYOUT_Z = 1;

    // Without a header when header is null.
    OptionPane(Kiv::Visual* owner, Kiv::Str* header);

    // A black line under the rows so far; nothing while the panel holds no row.
    void AddSeparator();
    void AddOption(Kiv::OptionRow* row);
    // A row with a title (and a description under it) showing state as a text on the right.
    Kiv::LabelOption* AddLabel(Kiv::Str* title, Kiv::Str* state, Kiv::Str* description = nullptr);
    // A stepped slider of count steps at position (0 … count − 1), with one state text per step when states
    // are given; widthFactor above 0 makes the slider that share of the row.
    Kiv::SliderOption* AddSlider(Kiv::Str* title, int position, int count, Kiv::Array<Kiv::Str*>* states,
                                 double widthFactor);
    // A switch of two positions (off, on) showing offText or onText, with the sliders' look.
    Kiv::SwitcherOption* AddSwitcher(Kiv::Str* title, bool on, Kiv::Str* offText, Kiv::Str* onText,
                                     double widthFactor);

    int GetOptionCount() const { return rows->GetCount(); }
    Kiv::OptionRow* GetOption(int index) const { return rows->GetAt(index); }
    Kiv::VertLayout* GetLayout() const { return layout; }
    // The height of a control: a comfortable touch, at least the two text lines of a row.
    double GetControlHeight() const { return controlHeight; }

    double GetOptimalHeight(double width) override { return layout->GetOptimalHeight(width); }

private:
    bool HoldsOnlyHeader() const;
    Kiv::Slider* CreateSlider();
    void StyleRow(Kiv::OptionRow* row, Kiv::Str* title, double widthFactor);

    Kiv::Ptr<Kiv::SplittedSprite> background;
    Kiv::Ptr<Kiv::VertLayout> layout;
    Kiv::Ptr<Kiv::Array<Kiv::OptionRow*>> rows;
    Kiv::Ptr<Kiv::Layer> header;
    double controlHeight = 0;
};

}  // namespace Tintwell
