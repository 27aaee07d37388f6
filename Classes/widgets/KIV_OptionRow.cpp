/*
 * Builds a settings row piece by piece and places its parts by hand. The texts are created when
 * first set, and each new text leads through OnSize() to InternalUpdateLayout(), the one place
 * that computes both positions and height. GetOptimalHeight() uses the same method in measuring
 * mode, so the measured and the real height agree. A layout needs the control and at least a title
 * or a state.
 */
#include "KIV_OptionRow.h"

#include <algorithm>

#include "KIV_ClickArea.h"

namespace Kiv {

OptionRow::OptionRow(Visual* owner) : Layer(owner) {}

// --- Texts ---

StyledText* OptionRow::MakeText(Ptr<StyledText>* text, Font* font, TextStyle* style) {
    if (!*text) {
        *text = new StyledText(this);
        if (font) (*text)->SetFont(font);
        if (style) (*text)->SetStyle(style);
        AddLayer(*text, TEXT_Z);
    }
    return *text;
}

void OptionRow::SetTitle(Str* text) {
    if (!text) return;
    MakeText(&title, titleFont, titleStyle)->SetText(text);
    OnSize();
}

void OptionRow::SetState(Str* text) {
    if (!text) return;
    MakeText(&state, stateFont, stateStyle)->SetText(text);
    OnSize();
}

void OptionRow::SetDescr(Str* text) {
    if (!text) return;
    if (!descr) {
        descr = new MultiLabel(this);
        if (descrFont) descr->SetFont(descrFont);
        if (descrStyle) descr->SetStyle(descrStyle);
        AddLayer(descr, TEXT_Z);
    }
    descr->SetText(text);
    OnSize();
}

void OptionRow::SetTitleFont(Font* font) {
    titleFont = font;
    // A null font is stored for a text made later, but a text that already exists keeps the font
    // it has.
    if (title && font) title->SetFont(font);
}

void OptionRow::SetTitleStyle(TextStyle* style) {
    titleStyle = style;
    if (title && style) title->SetStyle(style);
}

void OptionRow::SetStateFont(Font* font) {
    stateFont = font;
    if (state && font) state->SetFont(font);
}

void OptionRow::SetStateStyle(TextStyle* style) {
    stateStyle = style;
    if (state && style) state->SetStyle(style);
}

void OptionRow::SetDescrFont(Font* font) {
    descrFont = font;
    if (descr && font) descr->SetFont(font);
}

void OptionRow::SetDescrStyle(TextStyle* style) {
    descrStyle = style;
    if (descr && style) descr->SetStyle(style);
}

// --- Control and background ---

void OptionRow::SetControlLayer(Layer* layer) {
    KIV_ASSERT(control == nullptr && layer != nullptr);
    control = layer;
    if (layer->GetParent()) layer->RemoveFromParent();
    AddLayer(layer, CONTROL_Z);
}

void OptionRow::SetBackground(Layer* layer) {
    if (layer == background) return;
    // The old background may have been given to another parent meanwhile, and then it is not this
    // row's to remove.
    if (background && background->GetParent() == this) RemoveLayer(background);
    background = layer;
    if (!layer) return;
    if (layer->GetParent()) layer->RemoveFromParent();
    AddLayer(layer, BACKGROUND_Z);
    layer->SetBounds(0, 0, GetWidth(), GetHeight());
}

void OptionRow::CallChangedDelegator() {
    ClickArea::Call(changeDelegator, id);
}

// --- Layout ---

void OptionRow::OnSize() {
    if (background) background->SetBounds(0, 0, GetWidth(), GetHeight());
    // The parts can be set in any order; until the control and one text are there, the layout is
    // skipped, as its asserts would fail.
    if (control && (title || state)) InternalUpdateLayout(GetWidth(), false);
}

double OptionRow::ControlWidth(double w, double m) {
    double width = (w - 2 * m) * controlWidthFactor;
    if (title) width = std::min(width, w - 3 * m - title->GetWidth());
    // The state takes four indents: two before it, one between it and the control, one at the
    // right edge. The widest state is used, so the control keeps its width when the text changes.
    // With w 320, m 10, factor 0.5, a title of 160 and a widest state of 100, the limits are 150,
    // 130 and 180, giving 130.
    if (state) width = std::min(width, w - 4 * m - maxStateWidth);
    return std::max(width, 0.0);
}

double OptionRow::InternalUpdateLayout(double w, bool measureOnly) {
    KIV_ASSERT(control != nullptr);
    double m = GetMinIndent();
    double titleH = title ? title->GetHeight() : 0;
    double stateH = state ? state->GetHeight() : 0;
    double rowH = std::max(titleH + stateH, control->GetHeight());
    double descrH = descr ? descr->GetOptimalHeight(w - 2 * m) : 0;
    double height = descr ? rowH + m + descrH + 2 * m : rowH + 2 * m;
    // Measuring stops before anything is moved, and needs no text yet.
    if (measureOnly) return height;
    KIV_ASSERT(title != nullptr || state != nullptr);
    if (title && state) {
        // The spare height is split evenly above, between and below the texts. Heights of 20 and
        // 14 beside a control of 40 leave gaps of 2; with m 10 the title is at 12 and the state at
        // 34.
        double gap = (rowH - titleH - stateH) / 3;
        title->SetLocation(m, m + gap);
        state->SetLocation(2 * m, m + gap + titleH + gap);
    } else {
        StyledText* text = title ? title.Get() : state.Get();
        text->SetLocation(m, m + rowH / 2 - text->GetHeight() / 2);
    }
    // Comes before SetLocation(), which aligns the control's right edge by its width.
    if (controlWidthFactor > 0) control->SetWidth(ControlWidth(w, m));
    control->SetLocation(w - m - control->GetWidth(), m + rowH / 2 - control->GetHeight() / 2);
    if (descr) descr->SetBounds(m, rowH + 2 * m, w - 2 * m, descrH);
    return height;
}

}  // namespace Kiv
