// The pressable row of the game's lists (the pack list): a white panel, optionally under a header strip,
// with a logo, a label and a layer at the right (an arrow); pressed it shows its pressed panel, and a click
// calls its delegator with its id.
#pragma once

#include "KIV_Clickable.h"
#include "KIV_Delegator.h"
#include "KIV_Image.h"
#include "KIV_Integer.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_Sprite.h"
#include "KIV_Str.h"

namespace Tintwell {

class ClickableListItemPane : public Kiv::Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int CLICKABLE_Z = 1;
    // Inside the clickable.
    static constexpr int LOGO_Z = 2;
    static constexpr int LABEL_Z = 3;
    static constexpr int RIGHT_Z = 4;
    static constexpr int HEADER_Z = 5;
    // A logo without a width of its own takes this share of the width beside it.
    static constexpr double DEFAULT_LOGO_RATIO = 0.35;

    static void _KivInitClass();

    // header, logo and right may be null.
    ClickableListItemPane(Kiv::Visual* owner, Kiv::Layer* normal, Kiv::Layer* pressed, Kiv::Layer* header,
                          Kiv::Image* logo, Kiv::MultiLabel* label, Kiv::Layer* right);
    static ClickableListItemPane* Create(Kiv::Visual* owner, Kiv::Layer* normal, Kiv::Layer* pressed,
                                         Kiv::Layer* header, Kiv::Image* logo, Kiv::MultiLabel* label,
                                         Kiv::Layer* right);
    // On the white panels; with a header (headerText not null) the normal panel leaves out its top side.
    static ClickableListItemPane* Create(Kiv::Layer* parent, Kiv::Str* headerText, Kiv::Image* logo,
                                         Kiv::MultiLabel* label, Kiv::Layer* right);
    // The header strip: the text in the list header's font and style, centred on the header picture.
    static Kiv::Layer* CreateHeader(Kiv::Layer* parent, Kiv::Str* text);

    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    // --- Id and click ---
    void SetId(int value) { id = new Kiv::Integer(value); }
    void ClearId() { id = nullptr; }
    int GetId() const { return id ? id->Get() : -1; }
    bool IsIdSet() const { return id != nullptr; }
    void SetClickDelegator(Kiv::Delegator* delegator) { clickDelegator = delegator; }
    Kiv::Delegator* GetClickDelegator() const { return clickDelegator; }

    // --- Sound of a touch: the pane's own, else the class default, else none ---
    void SetClickSound(Kiv::Str* name) { clickSound = name; }
    Kiv::Str* GetClickSound() const { return clickSound; }
    static void SetDefaultClickSound(Kiv::Str* name) { _defaultClickSound = name; }
    static Kiv::Str* GetDefaultClickSound() { return _defaultClickSound; }

    // --- Layout ---
    // The logo's width; 0 or less: DEFAULT_LOGO_RATIO of the width beside it.
    void SetLogoWidth(double width) { logoWidth = width; }
    // The right layer lies over the label's area instead of narrowing it.
    void SetRightIconOverlays(bool value) { rightIconOverlays = value; }
    void OnSize() override;
    double GetOptimalHeight(double width) override;

    // --- Touches, forwarded to the clickable ---
    void SetIgnoreClicks(bool value) { clickable->SetIgnoreClicks(value); }
    void CancelTouch() { clickable->CancelTouch(); }

    // --- Parts ---
    Kiv::Clickable* GetClickable() const { return clickable; }
    Kiv::MultiLabel* GetLabel() const { return label; }
    Kiv::Layer* GetRightLayer() const { return right; }
    Kiv::Layer* GetHeader() const { return header; }
    // The panel shown now: the pressed one while pressed.
    Kiv::Layer* GetShownBackground() const { return clickable->IsPressed() ? pressed : normal; }

private:
    void TouchedProc();
    void PressedProc();
    void ClickedProc();
    double HeaderHeight() const { return header ? header->GetHeight() : 0; }
    // The width beside the margins and, unless it overlays, the right layer.
    double AvailableWidth(double width);
    double LogoRatio(double besideWidth) const;

    Kiv::Ptr<Kiv::Clickable> clickable;
    Kiv::Ptr<Kiv::Layer> normal;
    Kiv::Ptr<Kiv::Layer> pressed;
    Kiv::Ptr<Kiv::Layer> header;
    Kiv::Ptr<Kiv::Sprite> logo;
    Kiv::Ptr<Kiv::MultiLabel> label;
    Kiv::Ptr<Kiv::Layer> right;
    Kiv::Ptr<Kiv::Integer> id;
    Kiv::Ptr<Kiv::Delegator> clickDelegator;
    Kiv::Ptr<Kiv::Str> clickSound;
    double logoWidth = -1.0;
    bool rightIconOverlays = false;

    static Kiv::Ptr<Kiv::Str> _defaultClickSound;
};

}  // namespace Tintwell
