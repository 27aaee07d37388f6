// A popup menu: an optional message over a column of item buttons (made by the subclass), sliding up from
// the bottom over the whole width by default. It takes one click per showing: an item with an icon acts at
// once, any other after the menu has gone; a menu closed without a click calls its cancel delegator.
#pragma once

#include "KIV_Array.h"
#include "KIV_Button.h"
#include "KIV_Font.h"
#include "KIV_ItemForMenu.h"
#include "KIV_MultiLabel.h"
#include "KIV_PopupPanel.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class Menu : public PopupPanel {
public:
    static constexpr int MESSAGE_Z = 1000;

    explicit Menu(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Items (before showing); each answers the new item's index ---
    int AddItem(Image* image, Str* text, Image* icon, Delegator* delegator);
    int AddItem(Image* image, Str* text, Image* icon) { return AddItem(image, text, icon, nullptr); }
    int AddItem(Str* text, Delegator* delegator) { return AddItem(nullptr, text, nullptr, delegator); }
    int AddItem(Str* text) { return AddItem(nullptr, text, nullptr, nullptr); }
    int GetItemCount() const { return items->GetCount(); }
    ItemForMenu* GetItem(int index) const { return items->GetAt(index); }
    // The message over the items; font may be null.
    void SetMessage(Str* text, TextStyle* style, Font* font);
    // Called with the clicked index as an Integer for items without a delegator of their own.
    void SetClickDelegator(Delegator* delegator) { clickDelegator = delegator; }
    Delegator* GetClickDelegator() const { return clickDelegator; }
    bool Show() { return ShowPopup(); }

    // The button of an item, made at show.
    virtual Button* CreateButton(int index, Image* image, Str* text, Image* icon) = 0;

    // A button's click: the first of a showing is taken, the menu leaves.
    void Clicked(int index);
    // The pending click's delegator, or the cancel delegator when no item was clicked.
    void CallClickDelegator();
    int GetClickedIndex() const { return clickedIndex; }
    MultiLabel* GetMessageLabel() const { return label; }

    // --- PopupPanel ---
    Layer* OnCreateContent() override;
    void OnResizeContent() override;
    void OnDestroyContent() override;

private:
    // The vertical spacing between and around the buttons and the space added above and below each
    // button's content (0: the buttons keep their heights), for the height avail.
    void CalcSpacing(double avail, double textH, double sumH, double sumCH, double* spacing, double* extra);

    Ptr<Array<ItemForMenu*>> items = new Array<ItemForMenu*>();
    Ptr<Delegator> clickDelegator;
    int clickedIndex = -1;
    Ptr<Layer> content;
    Ptr<MultiLabel> label;
    Ptr<Str> message;
    Ptr<TextStyle> messageStyle;
    Ptr<Font> messageFont;
};

}  // namespace Kiv
