// A row of a settings list: a title and, one indent further right under it, a state text on the left, a
// control on the right, an optional description under both, an optional background filling the row, an id
// and a change delegator. The kinds of row wrap their control and keep the state text in step with it.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_Font.h"
#include "KIV_Integer.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_StyledText.h"
#include "KIV_TextStyle.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

class OptionRow : public Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int TEXT_Z = 1;
    static constexpr int CONTROL_Z = 1;

    explicit OptionRow(Visual* owner);

    // --- Texts (a null text changes nothing); made with the stored font and style on first use ---
    void SetTitle(Str* text);
    Str* GetTitle() const { return title ? title->GetText() : nullptr; }
    StyledText* GetTitleText() const { return title; }
    void SetState(Str* text);
    Str* GetState() const { return state ? state->GetText() : nullptr; }
    StyledText* GetStateText() const { return state; }
    void SetDescr(Str* text);
    Str* GetDescr() const { return descr ? descr->GetText() : nullptr; }
    void SetTitleFont(Font* font);
    Font* GetTitleFont() const { return titleFont; }
    void SetTitleStyle(TextStyle* style);
    TextStyle* GetTitleStyle() const { return titleStyle; }
    void SetStateFont(Font* font);
    Font* GetStateFont() const { return stateFont; }
    void SetStateStyle(TextStyle* style);
    TextStyle* GetStateStyle() const { return stateStyle; }
    void SetDescrFont(Font* font);
    Font* GetDescrFont() const { return descrFont; }
    void SetDescrStyle(TextStyle* style);
    TextStyle* GetDescrStyle() const { return descrStyle; }

    // --- Control and background ---
    // Set once.
    void SetControlLayer(Layer* layer);
    Layer* GetControlLayer() const { return control; }
    void SetBackground(Layer* layer);
    Layer* GetBackground() const { return background; }
    // Above 0: the control's width as that share of the row less two indents.
    void SetControlWidthFactor(double factor) { controlWidthFactor = factor; }
    // The widest state text, kept free beside a control whose width is a share of the row.
    void SetMaxStateWidth(double width) { maxStateWidth = width; }
    double GetMaxStateWidth() const { return maxStateWidth; }

    // --- Id and change delegator ---
    void SetId(int value) { id = new Integer(value); }
    void ClearId() { id = nullptr; }
    int GetId() const { return id ? id->Get() : -1; }
    bool IsIdSet() const { return id != nullptr; }
    void SetChangeDelegator(Delegator* delegator) { changeDelegator = delegator; }
    Delegator* GetChangeDelegator() const { return changeDelegator; }
    // With the id as an Integer when one is set.
    void CallChangedDelegator();

    double GetOptimalHeight(double width) override { return InternalUpdateLayout(width, true); }
    void OnSize() override;

protected:
    // Lays the row out for width w (or only measures it); answers the row's height.
    double InternalUpdateLayout(double w, bool measureOnly);

private:
    StyledText* MakeText(Ptr<StyledText>* text, Font* font, TextStyle* style);
    double ControlWidth(double w, double m);

    Ptr<Layer> background;
    Ptr<StyledText> title;
    Ptr<StyledText> state;
    Ptr<MultiLabel> descr;
    Ptr<Layer> control;
    Ptr<Font> titleFont;
    Ptr<TextStyle> titleStyle;
    Ptr<Font> stateFont;
    Ptr<TextStyle> stateStyle;
    Ptr<Font> descrFont;
    Ptr<TextStyle> descrStyle;
    double controlWidthFactor = -1.0;
    double maxStateWidth = 0;
    Ptr<Integer> id;
    Ptr<Delegator> changeDelegator;
};

}  // namespace Kiv
