/*
 * Sizes a panel to its message and buttons and runs the chosen button's action after the panel has
 * gone. OnCreateContent gathers the label and the buttons, records the buttons' sizes and calls
 * OnResizeContent, which tries widths and button sizes in search of a box that fits and has a good
 * shape. A click goes through InvokeMethod to Clicked, waits in clickedIndex during the hide and
 * is consumed by CallClickDelegator from OnDestroyContent. FlowButtons and BoxHeight work as a
 * pair: the height is read from where the last flow left the buttons.
 */
#include "KIV_MessageBox.h"

#include <algorithm>
#include <cmath>

#include "KIV_Audio.h"
#include "KIV_Library.h"
#include "KIV_Solid.h"

namespace Kiv {

KIV_REGISTER_CLASS(MessageBox, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> MessageBox::_defaultAppearSound;
Ptr<Str> MessageBox::_defaultDisappearSound;

void MessageBox::_KivInitClass() {
    _defaultAppearSound = nullptr;
    _defaultDisappearSound = nullptr;
}

MessageBox::MessageBox(Visual* owner) : PopupPanel(owner) {
    SetHorizontalAlignment(ALIGN_CENTERED);
    SetVerticalAlignment(ALIGN_CENTERED);
    SetCancelByClickOutside(false);
    SetBackground(Ptr<Solid>(Solid::Create(this, Ptr<Color>(new Color(0, 0, 0, 0)))));
    SetPanel(Ptr<Solid>(Solid::Create(this, Ptr<Color>(new Color(64, 64, 64, 224)))));
}

bool MessageBox::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_CLICKED_INDEX) return PopupPanel::InvokeMethod(methodId, params);
    auto* index = params && params->GetCount() > 0 ? dynamic_cast<Integer*>(params->GetAt(0)) : nullptr;
    if (!index) return false;
    Clicked(index->Get());
    return true;
}

int MessageBox::AddButton(Image* image, Str* text, Delegator* delegator) {
    items->Add(Ptr<ItemForMessageBox>(new ItemForMessageBox(image, text, delegator)));
    return items->GetCount() - 1;
}

int MessageBox::AddButton(Button* button) {
    KIV_ASSERT(button != nullptr);
    items->Add(Ptr<ItemForMessageBox>(new ItemForMessageBox(button)));
    return items->GetCount() - 1;
}

void MessageBox::SetMessage(Str* text, TextStyle* style, Font* font, int alignment) {
    message = text;
    messageStyle = style;
    messageFont = font;
    messageAlignment = alignment;
}

Button* MessageBox::CreateButton(int, Image*, Str*) {
    KIV_ASSERT(false);
    return nullptr;
}

// --- Sounds and clicks ---

void MessageBox::Play(Str* name, Str* fallback) {
    Str* sound = name ? name : fallback;
    if (sound) Audio::PlayEffect(sound);
}

bool MessageBox::Show() {
    Play(appearSound, _defaultAppearSound);
    return ShowPopup();
}

void MessageBox::OnHideAnimated(Popup* next) {
    // Taken before the base call, which may start the leaving; the sound then marks the change
    // itself and stays silent when the base starts no hide.
    bool wasLeaving = IsLeaving();
    PopupPanel::OnHideAnimated(next);
    // A second touch while the box leaves starts no second hide, and no second sound.
    if (!wasLeaving && IsLeaving()) Play(disappearSound, _defaultDisappearSound);
}

void MessageBox::Clicked(int index) {
    if (clickedIndex >= 0 || index < 0 || index >= items->GetCount()) return;
    clickedIndex = index;
    OnHideAnimated(nullptr);
}

void MessageBox::CallClickDelegator() {
    if (clickedIndex < 0) {
        CallCancelDelegator();
        return;
    }
    int index = clickedIndex;
    // Cleared before the delegator runs, so the same click cannot be delivered twice and
    // GetClickedIndex already answers -1 to the code called.
    clickedIndex = -1;
    Ptr<ItemForMessageBox> item = items->GetAt(index);
    CallChosen(item->delegator, clickDelegator, index);
}

// --- Content ---

Layer* MessageBox::OnCreateContent() {
    label = givenLabel;
    // A ready-made label wins over the message text. It stays in givenLabel for the next showing,
    // while a label made from the text is new each time.
    if (!label && message) {
        Ptr<MultiLabel> made = new MultiLabel(this);
        if (messageStyle) made->SetStyle(messageStyle);
        made->SetHorizontalAlignment(messageAlignment);
        if (messageFont) made->SetFont(messageFont);
        made->SetText(message);
        label = made;
    }
    // Without a message the buttons stand alone; with neither there is nothing to show.
    if (!label && items->GetCount() == 0) return nullptr;
    // Without buttons and with outside taps off, the box would have no tap that closes it, so a
    // tap on the box has to.
    if (items->GetCount() == 0 && !GetCancelByClickOutside()) SetCancelByClickInside(true);
    clickedIndex = -1;
    content = new Layer(this);
    if (label) {
        if (label->GetParent()) label->RemoveFromParent();
        content->AddLayer(label, MESSAGE_Z);
    }
    for (int i = 0; i < items->GetCount(); ++i) {
        ItemForMessageBox* item = items->GetAt(i);
        if (item->button) {
            // Picked up before the box puts its own click delegator on the button below, which
            // would otherwise lose the button's action; a delegator the item already has is kept.
            if (!item->delegator) item->delegator = item->button->GetClickDelegator();
        } else {
            item->button = CreateButton(i, item->image, item->text);
        }
        Button* button = item->button;
        item->width = button->GetWidth();
        item->height = button->GetHeight();
        button->SetId(i);
        button->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_CLICKED_INDEX)));
        if (button->GetParent()) button->RemoveFromParent();
        content->AddLayer(button, i);
    }
    OnResizeContent();
    return content;
}

void MessageBox::OnDestroyContent() {
    content = nullptr;
    label = nullptr;
    CallClickDelegator();
}

// --- Layout ---

MessageBox::Spacing MessageBox::CalcSpacing() {
    double defIndent = GetDefIndent();
    int h = GetHorizontalAlignment();
    int v = GetVerticalAlignment();
    Spacing s;
    // Only negative values are automatic, so an explicit 0 gives no space at all. With a default
    // indent of 10 the automatic margin is 15 and the automatic indents are 10.
    s.margin = messageBoxMargin >= 0 ? messageBoxMargin : defIndent * 1.5;
    s.buttonIndent = buttonIndent >= 0 ? buttonIndent : defIndent;
    s.labelIndent = !label ? 0 : buttonLabelIndent >= 0 ? buttonLabelIndent : defIndent;
    // The border margin lies on the sides away from the edge the box is attached to.
    s.extraLeft = h == ALIGN_END || h == ALIGN_CENTERED ? borderMargin : 0;
    s.extraRight = h == ALIGN_START || h == ALIGN_CENTERED ? borderMargin : 0;
    s.extraTop = v == ALIGN_END || v == ALIGN_CENTERED ? borderMargin : 0;
    s.extraBottom = v == ALIGN_START || v == ALIGN_CENTERED ? borderMargin : 0;
    return s;
}

void MessageBox::RestoreButtonWidths() {
    for (ItemForMessageBox* item : *items)
        item->button->SetWidth(item->width);
}

bool MessageBox::ButtonsEquallyWide() const {
    for (ItemForMessageBox* item : *items) {
        if (item->button->GetWidth() != items->GetAt(0)->button->GetWidth()) return false;
    }
    return true;
}

double MessageBox::ButtonsBottom() const {
    double bottom = 0;
    for (ItemForMessageBox* item : *items)
        bottom = std::max(bottom, item->button->GetBottom());
    return bottom;
}

int MessageBox::FlowButtons(const Spacing& s, double targetW, double labelH) {
    double textW = targetW - 2 * s.margin - s.extraLeft - s.extraRight;
    content->AlignPage(items->GetAt(0)->button, items->GetLast()->button, s.margin + s.extraLeft, textW,
                       s.margin + s.extraTop + labelH + s.labelIndent, true, Layer::ALIGN_CENTER,
                       s.buttonIndent, s.buttonIndent, s.buttonIndent);
    // Buttons of one row share their vertical centre.
    int rows = 1;
    // A step of more than 0.5 between neighbouring centres counts as a new row: centres at 100,
    // 100 and 150 make two rows.
    for (int i = 1; i < items->GetCount(); ++i) {
        if (std::fabs(items->GetAt(i)->button->GetCenterY() - items->GetAt(i - 1)->button->GetCenterY()) >
            0.5)
            ++rows;
    }
    return rows;
}

double MessageBox::BoxHeight(const Spacing& s, double labelH) {
    if (items->GetCount() == 0) return labelH + 2 * s.margin + s.extraTop + s.extraBottom;
    // The buttons' bottom already contains the top margin, the label and its indent, so it has to
    // come from a flow done with the same labelH.
    return ButtonsBottom() + s.margin + s.extraBottom;
}

void MessageBox::OnResizeContent() {
    if (!content) return;
    Spacing s = CalcSpacing();
    double w = GetWidth();
    double h = GetHeight();
    double maxW = IsScreenVerySmall() ? w : w * maxWidthFactor;
    double targetW = w * START_WIDTH;
    if (GetHorizontalAlignment() == ALIGN_STRETCHED) targetW = maxW = w;
    double heightFactor = 1.0;
    for (ItemForMessageBox* item : *items)
        item->button->SetSize(item->width, item->height);
    bool hasButtons = items->GetCount() > 0;
    double labelH = 0;
    // Each round measures one candidate. A rejected box is first widened up to maxW, where any
    // shape that fits is taken; if it still does not fit, the gaps between the buttons go, and
    // then the button heights shrink step by step. With w 1000, a box 500 wide and 400 high fails
    // 500 > 600 and is tried at 600; if it is 350 high there, 600 > 525 ends the search.
    for (;;) {
        double textW = targetW - 2 * s.margin - s.extraLeft - s.extraRight;
        labelH = label ? label->GetOptimalHeight(textW) : 0;
        // Buttons in several rows are made equally wide and measured again at the same targetW, as
        // wider buttons may break into other rows. The next round finds the widths equal and goes
        // on. At w 1000, widths of 300 and 500 both become 500, and a widest of 1200 is held to
        // 950.
        if (hasButtons && FlowButtons(s, targetW, labelH) > 1 && !ButtonsEquallyWide()) {
            double widest = 0;
            for (ItemForMessageBox* item : *items)
                widest = std::max(widest, item->button->GetWidth());
            for (ItemForMessageBox* item : *items)
                item->button->SetWidth(std::min(widest, w * MAX_BUTTON_WIDTH));
            continue;
        }
        double boxH = BoxHeight(s, labelH);
        bool fits = boxH <= h;
        if (fits && targetW > SHAPE_RATIO * boxH) break;
        if (targetW < maxW) {
            targetW = std::min(targetW + w * WIDTH_STEP, maxW);
        } else if (fits) {
            break;
        } else if (s.buttonIndent > 0) {
            s.buttonIndent = 0;
        } else {
            heightFactor -= HEIGHT_STEP;
            for (ItemForMessageBox* item : *items)
                item->button->SetHeight(item->height * heightFactor);
            if (heightFactor < MIN_HEIGHT_FACTOR) break;
        }
        // The next candidate may hold all the buttons in one row, where they keep their own
        // widths.
        RestoreButtonWidths();
    }
    double buttonsTop = hasButtons ? items->GetAt(0)->button->GetTop() : 0;
    double buttonsH = hasButtons ? ButtonsBottom() - buttonsTop : 0;
    double fixedH = 2 * s.margin + s.labelIndent + buttonsH + s.extraTop + s.extraBottom;
    // A message too long for the window is cut, never given a negative height.
    if (labelH + fixedH > h) labelH = std::max(0.0, h - fixedH);
    if (label)
        label->SetBounds(s.margin + s.extraLeft, s.margin + s.extraTop,
                         targetW - 2 * s.margin - s.extraRight - s.extraLeft, labelH);
    // The label may just have been cut, which moves the buttons up; BoxHeight below also reads the
    // result of this flow.
    if (hasButtons) FlowButtons(s, targetW, labelH);
    double boxH = GetVerticalAlignment() == ALIGN_STRETCHED ? h : BoxHeight(s, labelH);
    content->SetSize(targetW, boxH);
}

}  // namespace Kiv
