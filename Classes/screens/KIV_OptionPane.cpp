/*
 * Builds a panel from a stretched background and, above it, a vertical layout that stacks the
 * header, lines and option rows. AddLabel, AddSlider and AddSwitcher share one path: a separator
 * first, then a styled row, then AddOption, which puts the row into both the rows array and the
 * layout. The layout also counts the header and the lines, so an option's index is valid only in
 * the rows array. The control height measured in the constructor sizes the sliders made later.
 */
#include "KIV_OptionPane.h"

#include <algorithm>

#include "KIV_AppConst.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_Label.h"
#include "KIV_SkinManager.h"
#include "KIV_Slider.h"
#include "KIV_Solid.h"
#include "KIV_Sprite.h"
#include "KIV_StyledText.h"

namespace Tintwell {

using namespace Kiv;

namespace {

constexpr double SLIDER_TRACK_HEIGHT = 0.25;
constexpr double SLIDER_THUMB_WIDTH = 0.5;

}  // namespace

OptionPane::OptionPane(Visual* owner, Str* headerText) : Layer(owner), rows(new Array<OptionRow*>()) {
    SetMargin(GetMinIndent());
    background = SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_NORMAL);
    background->SetParentAlignment(ALIGN_STRETCH);
    // A nine-part panel shows no seams on whole pixels.
    background->EnablePixelAlign();
    AddLayer(background, BACKGROUND_Z);
    layout = new VertLayout(this);
    layout->SetParentAlignment(ALIGN_STRETCH);
    AddLayer(layout, LAYOUT_Z);
    // One letter is enough to measure a line's height in each font. With a touch size of 40, lines
    // of 18 and 16 give 40, while lines of 24 and 20 give 44.
    Ptr<Size> w1 = MeasureText(Str::Create("W"), SkinManager::fontOptionTitle);
    Ptr<Size> w2 = MeasureText(Str::Create("W"), SkinManager::fontOptionState);
    controlHeight = std::max(GetComfortTouchSize(), w1->GetHeight() + w2->GetHeight());
    // Everything a pane needs is set up by now; without a header text the header field stays null,
    // which HoldsOnlyHeader relies on.
    if (!headerText) return;
    Ptr<StyledText> text = new StyledText(this);
    text->SetFont(SkinManager::fontOptionHeader);
    text->SetStyle(SkinManager::styleOptionHeader);
    text->SetText(headerText);
    text->SetHorizontalParentAlignment(ALIGN_CENTER);
    Ptr<SplittedSprite> sprite = SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_HEADER_TOP);
    text->SetWrapper(sprite, GetMinIndent(), 2 * GetScaleDPI());
    sprite->SetHorizontalParentAlignment(ALIGN_STRETCH);
    header = sprite;
    layout->AddLayer(sprite, 0);
}

bool OptionPane::HoldsOnlyHeader() const {
    return header && layout->GetLayerCount() == 1;
}

void OptionPane::AddSeparator() {
    // No line goes above the first row, whether or not there is a header.
    if (layout->GetLayerCount() == 0 || HoldsOnlyHeader()) return;
    Ptr<Solid> line = Solid::Create(this, Color::Black);
    line->SetHeight(GetScaleDPI());
    line->SetHorizontalParentAlignment(ALIGN_STRETCH);
    layout->AddLayer(line, layout->GetLayerCount());
}

// Adds no line itself: a caller with a row of its own calls AddSeparator first if it wants one.
void OptionPane::AddOption(OptionRow* row) {
    rows->Add(row);
    row->SetHorizontalParentAlignment(ALIGN_STRETCH);
    layout->AddLayer(row, layout->GetLayerCount());
}

LabelOption* OptionPane::AddLabel(Str* title, Str* state, Str* description) {
    AddSeparator();
    Ptr<Label> label = new Label(this);
    label->SetFont(SkinManager::fontOptionState);
    label->SetStyle(SkinManager::styleOptionState);
    label->SetText(state);
    // Comes after font, style and text, since the label's best size depends on all three.
    label->SetOptimalSize();
    Ptr<LabelOption> row = new LabelOption(this, label);
    row->SetTitleFont(SkinManager::fontOptionTitle);
    row->SetTitleStyle(SkinManager::styleOptionTitle);
    row->SetTitle(title);
    if (description) {
        row->SetDescrFont(SkinManager::fontOptionDescr);
        row->SetDescrStyle(SkinManager::styleOptionDescr);
        row->SetDescr(description);
    }
    AddOption(row);
    return row;
}

SliderOption* OptionPane::AddSlider(Str* title, int position, int count, Array<Str*>* states,
                                    double widthFactor) {
    // The position is a step index, so 11 steps allow 0 to 10, and the state texts must match the
    // steps one to one.
    KIV_ASSERT(position >= 0 && position < count);
    KIV_ASSERT(states == nullptr || states->GetCount() == count);
    AddSeparator();
    Ptr<SliderOption> row = new SliderOption(this, Ptr<Slider>(CreateSlider()));
    StyleRow(row, title, widthFactor);
    // The range is set before the position that has to lie within it.
    row->SetRange(count);
    if (states) row->SetStateStrings(states);
    row->SetPosition(position);
    AddOption(row);
    return row;
}

SwitcherOption* OptionPane::AddSwitcher(Str* title, bool on, Str* offText, Str* onText, double widthFactor) {
    AddSeparator();
    Ptr<SwitcherOption> row = new SwitcherOption(this, Ptr<Slider>(CreateSlider()));
    StyleRow(row, title, widthFactor);
    row->SetStateStrings(offText, onText);
    // Position 0 is off and 1 is on, in the same order as the two state texts; readers of the
    // switch depend on this.
    row->SetPosition(on ? 1 : 0);
    AddOption(row);
    return row;
}

// Returns a newly created slider that the callers put into a Ptr at once. It starts as a square of
// the control height.
Slider* OptionPane::CreateSlider() {
    auto* slider = new Slider(this);
    slider->SetBackground(Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(this, AppConst::IMAGE_SLIDER)),
                          SLIDER_TRACK_HEIGHT);
    slider->SetThumbLayer(Ptr<Sprite>(Sprite::Create(this, AppConst::IMAGE_SLIDER_THUMB_NORMAL)),
                          Ptr<Sprite>(Sprite::Create(this, AppConst::IMAGE_SLIDER_THUMB_PRESSED)),
                          SLIDER_THUMB_WIDTH);
    slider->SetSize(controlHeight, controlHeight);
    return slider;
}

void OptionPane::StyleRow(OptionRow* row, Str* title, double widthFactor) {
    row->SetTitleFont(SkinManager::fontOptionTitle);
    row->SetTitleStyle(SkinManager::styleOptionTitle);
    row->SetStateFont(SkinManager::fontOptionState);
    row->SetStateStyle(SkinManager::styleOptionState);
    row->SetTitle(title);
    // Zero or less leaves the row's own width share in place.
    if (widthFactor > 0) row->SetControlWidthFactor(widthFactor);
}

}  // namespace Tintwell
