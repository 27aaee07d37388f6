// A message box: a message over a flow of buttons in a panel that sizes itself to a pleasant shape for the
// message (wider until it is clearly wider than tall, within the window), centred and dropping in from
// above by default. It takes one click per showing and runs the button's action after it has gone; a box
// without buttons closes on a tap on it.
#pragma once

#include "KIV_Array.h"
#include "KIV_Button.h"
#include "KIV_Font.h"
#include "KIV_ItemForMessageBox.h"
#include "KIV_MultiLabel.h"
#include "KIV_PopupPanel.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class MessageBox : public PopupPanel {
public:
    static constexpr int MESSAGE_Z = 1000;
    // The box starts at this share of the window's width and widens by WIDTH_STEP until it is more than
    // SHAPE_RATIO times as wide as tall.
    static constexpr double START_WIDTH = 0.5;
    static constexpr double WIDTH_STEP = 0.1;
    static constexpr double SHAPE_RATIO = 1.5;
    static constexpr double DEFAULT_MAX_WIDTH_FACTOR = 0.9;
    // Buttons of a flow over several rows take the widest width, at most this share of the window.
    static constexpr double MAX_BUTTON_WIDTH = 0.95;
    // Buttons may be squeezed in steps of HEIGHT_STEP down to MIN_HEIGHT_FACTOR of their height.
    static constexpr double HEIGHT_STEP = 0.05;
    static constexpr double MIN_HEIGHT_FACTOR = 0.7;

    explicit MessageBox(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Buttons (before showing); each answers the new button's index ---
    int AddButton(Image* image, Str* text, Delegator* delegator);
    int AddButton(Image* image, Str* text) { return AddButton(image, text, nullptr); }
    int AddButton(Str* text, Delegator* delegator) { return AddButton(nullptr, text, delegator); }
    int AddButton(Str* text) { return AddButton(nullptr, text, nullptr); }
    // A ready-made button; its click delegator becomes the item's delegator.
    int AddButton(Button* button);
    int GetButtonCount() const { return items->GetCount(); }
    ItemForMessageBox* GetItem(int index) const { return items->GetAt(index); }

    // --- Message ---
    // alignment: 0 left, 1 right, 2 centre, 3 justified; font may be null.
    void SetMessage(Str* text, TextStyle* style, Font* font, int alignment);
    // A ready-made label (a MarkupLabel, for instance).
    void SetMessage(Layer* readyLabel) { givenLabel = readyLabel; }
    Layer* GetMessageLabel() const { return label; }

    // --- Geometry; negative margins and indents are automatic ---
    void SetMessageBoxMargin(double value) { messageBoxMargin = value; }
    void SetBorderMargin(double value) { borderMargin = value; }
    void SetButtonIndent(double value) { buttonIndent = value; }
    void SetButtonLabelIndent(double value) { buttonLabelIndent = value; }
    void SetMaxWidthFactor(double value) { maxWidthFactor = value; }

    // --- Sounds ---
    void SetAppearSound(Str* name) { appearSound = name; }
    Str* GetAppearSound() const { return appearSound; }
    void SetDisappearSound(Str* name) { disappearSound = name; }
    Str* GetDisappearSound() const { return disappearSound; }
    static void SetDefaultAppearSound(Str* name) { _defaultAppearSound = name; }
    static Str* GetDefaultAppearSound() { return _defaultAppearSound; }
    static void SetDefaultDisappearSound(Str* name) { _defaultDisappearSound = name; }
    static Str* GetDefaultDisappearSound() { return _defaultDisappearSound; }

    // --- Clicks ---
    void SetClickDelegator(Delegator* delegator) { clickDelegator = delegator; }
    Delegator* GetClickDelegator() const { return clickDelegator; }
    // Plays the appear sound and shows the box.
    bool Show();
    void Clicked(int index);
    void CallClickDelegator();
    int GetClickedIndex() const { return clickedIndex; }

    // The button of an item without a ready-made one; a box whose buttons it must make overrides it.
    virtual Button* CreateButton(int index, Image* image, Str* text);

    // --- PopupPanel ---
    Layer* OnCreateContent() override;
    void OnResizeContent() override;
    void OnDestroyContent() override;
    void OnHideAnimated(Popup* next) override;

    static void _KivInitClass();

private:
    // Margins and indents in pixels, with the border margin on the sides away from the attached edge.
    struct Spacing {
        double margin, buttonIndent, labelIndent;
        double extraLeft, extraTop, extraRight, extraBottom;
    };

    Spacing CalcSpacing();
    void RestoreButtonWidths();
    // Flows the buttons into centred rows under a label labelH high; answers the number of rows.
    int FlowButtons(const Spacing& s, double targetW, double labelH);
    double BoxHeight(const Spacing& s, double labelH);
    bool ButtonsEquallyWide() const;
    double ButtonsBottom() const;
    static void Play(Str* name, Str* fallback);

    Ptr<Array<ItemForMessageBox*>> items = new Array<ItemForMessageBox*>();
    Ptr<Delegator> clickDelegator;
    int clickedIndex = -1;
    Ptr<Layer> content;
    Ptr<Layer> label;
    Ptr<Layer> givenLabel;
    Ptr<Str> message;
    Ptr<TextStyle> messageStyle;
    Ptr<Font> messageFont;
    int messageAlignment = ParagraphForPageLayoutLayer::ALIGN_CENTER;
    double messageBoxMargin = -1.0;
    double borderMargin = 0.0;
    double buttonIndent = -1.0;
    double buttonLabelIndent = -1.0;
    double maxWidthFactor = DEFAULT_MAX_WIDTH_FACTOR;
    Ptr<Str> appearSound;
    Ptr<Str> disappearSound;

    static Ptr<Str> _defaultAppearSound;
    static Ptr<Str> _defaultDisappearSound;
};

}  // namespace Kiv
