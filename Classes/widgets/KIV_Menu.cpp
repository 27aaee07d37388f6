/*
 * Shows a column of item buttons in a popup and turns a click into one choice. A button's click
 * arrives as an index in InvokeMethod and goes to Clicked, which keeps it in clickedIndex and
 * starts the hide; CallClickDelegator takes the index out again and calls the delegator. Items
 * have to be added before showing, because OnCreateContent makes the buttons and records their
 * heights, and OnResizeContent works out the layout from those records each time.
 */
#include "KIV_Menu.h"

#include <algorithm>

namespace Kiv {

Menu::Menu(Visual* owner) : PopupPanel(owner) {}

bool Menu::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_CLICKED_INDEX) return PopupPanel::InvokeMethod(methodId, params);
    auto* index = params && params->GetCount() > 0 ? dynamic_cast<Integer*>(params->GetAt(0)) : nullptr;
    if (!index) return false;
    Clicked(index->Get());
    return true;
}

int Menu::AddItem(Image* image, Str* text, Image* icon, Delegator* delegator) {
    items->Add(Ptr<ItemForMenu>(new ItemForMenu(image, text, icon, delegator)));
    return items->GetCount() - 1;
}

void Menu::SetMessage(Str* text, TextStyle* style, Font* font) {
    message = text;
    messageStyle = style;
    messageFont = font;
}

// --- Clicks ---

void Menu::Clicked(int index) {
    // One click per showing: none while a click is pending, none while the menu leaves.
    if (clickedIndex >= 0 || IsLeaving()) return;
    if (index < 0 || index >= items->GetCount()) return;
    clickedIndex = index;
    if (items->GetAt(index)->icon) CallClickDelegator();
    OnHideAnimated(nullptr);
}

void Menu::CallClickDelegator() {
    if (clickedIndex < 0) {
        CallCancelDelegator();
        return;
    }
    int index = clickedIndex;
    clickedIndex = -1;
    Ptr<ItemForMenu> item = items->GetAt(index);
    CallChosen(item->delegator, clickDelegator, index);
}

// --- Content ---

Layer* Menu::OnCreateContent() {
    if (items->GetCount() == 0) return nullptr;
    // An index left from before would make Clicked refuse every click of this showing.
    clickedIndex = -1;
    content = new Layer(this);
    label = nullptr;
    if (message) {
        label = new MultiLabel(this);
        if (messageStyle) label->SetStyle(messageStyle);
        label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
        if (messageFont) label->SetFont(messageFont);
        label->SetText(message);
        content->AddLayer(label, MESSAGE_Z);
    }
    for (int i = 0; i < items->GetCount(); ++i) {
        ItemForMenu* item = items->GetAt(i);
        item->button = CreateButton(i, item->image, item->text, item->icon);
        Button* button = item->button;
        button->SetId(i);
        button->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_CLICKED_INDEX)));
        if (item->image) button->SetHorizontalAlignment(Button::ALIGN_FROM_LEFT);
        content->AddLayer(button, i);
        // Recorded before the first layout sets the button's bounds: OnResizeContent starts from
        // these heights, so stretching or squeezing does not build up over repeated layouts.
        item->height = button->GetHeight();
        item->contentHeight = button->GetContentHeight();
    }
    OnResizeContent();
    return content;
}

void Menu::OnDestroyContent() {
    content = nullptr;
    label = nullptr;
    for (ItemForMenu* item : *items)
        item->button = nullptr;
    // Called last, so a delegator run from here finds this showing's content and buttons already
    // released.
    CallClickDelegator();
}

// A menu taller than its window keeps no negative spacing or heights: it then overflows the window.
void Menu::CalcSpacing(double avail, double textH, double sumH, double sumCH, double* spacing,
                       double* extra) {
    // Stretched, the free height is split into 3n + 1 equal parts: n + 1 gaps and two parts for
    // each button, above and below its content. With three one-line items, textH 20 and avail 260,
    // a part is (260 - 60) / 10 = 20.
    int n = items->GetCount();
    if (GetVerticalAlignment() == ALIGN_STRETCHED) {
        *spacing = *extra = std::max(0.0, (avail - n * textH) / (3 * n + 1));
        return;
    }
    *extra = 0;
    // Otherwise the buttons keep their heights as long as they can. With three buttons, sumH 120,
    // sumCH 60 and textH 20, an avail of 160 allows the full gaps of 10, 140 leaves gaps of (140 -
    // 120) / 4 = 5, and 110 gives up the heights for parts of (110 - 60) / 10 = 5.
    if (sumH + (n - 1) * textH / 2 + textH <= avail) {
        *spacing = textH / 2;
    } else if (avail - sumH > 0) {
        *spacing = (avail - sumH) / (n + 1);
    } else {
        *spacing = *extra = std::max(0.0, (avail - sumCH) / (3 * n + 1));
    }
}

void Menu::OnResizeContent() {
    if (!content) return;
    int n = items->GetCount();
    double w = GetWidth();
    double h = GetHeight();
    double textH = MeasureHeight(items->GetAt(0)->button->GetFont());
    double maxCW = 0, maxImageCW = 0, sumH = 0, sumCH = 0;
    for (ItemForMenu* item : *items) {
        double cw = item->button->GetContentWidth();
        maxCW = std::max(maxCW, cw);
        if (item->image) maxImageCW = std::max(maxImageCW, cw);
        sumH += item->height;
        sumCH += item->contentHeight;
    }
    double pad = textH;
    // The pad counts four times in the panel's width, inside and outside the button on both sides.
    // Stretched, w 400 and maxCW 200 give a pad of 50, a button of 300 and a panel of 400. When
    // the content is too wide, maxCW is cut so that the panel comes out at exactly w.
    if (GetHorizontalAlignment() == ALIGN_STRETCHED) {
        double a = w - maxCW;
        if (a < textH) {
            maxCW = w - textH;
            a = textH;
        }
        pad = a / 4;
    } else if (maxCW + 4 * textH > w) {
        maxCW = w - textH;
        pad = textH / 4;
    }
    double buttonW = maxCW + 2 * pad;
    double panelW = buttonW + 2 * pad;
    double labelH = 0, labelGap = 0;
    if (label) {
        if (panelW < 0.8 * w) {
            panelW = 0.8 * w;
            buttonW = panelW - 2 * pad;
        }
        labelH = label->GetOptimalHeight(panelW - textH);
        labelGap = textH;
    }
    double spacing = 0, extra = 0;
    CalcSpacing(h - labelH - labelGap, textH, sumH, sumCH, &spacing, &extra);
    if (label) label->SetBounds(textH / 2, spacing, panelW - textH, labelH);
    double y = spacing + labelH + labelGap;
    for (int i = 0; i < n; ++i) {
        ItemForMenu* item = items->GetAt(i);
        if (i > 0) y += spacing;
        double buttonH = extra == 0 ? item->height : item->contentHeight + 2 * extra;
        item->button->SetBounds(pad, y, buttonW, buttonH);
        // Every item with an image starts its content at one x, the widest centred.
        if (item->image) item->button->SetContentIndent((buttonW - maxImageCW) / 2, -1.0);
        y += buttonH;
    }
    double buttonsH = extra == 0 ? sumH : sumCH + 2 * extra * n;
    content->SetSize(panelW, labelH + labelGap + (n + 1) * spacing + buttonsH);
}

}  // namespace Kiv
