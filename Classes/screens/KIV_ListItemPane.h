// The plain row of the game's panels (the statistics screen): a white panel, optionally under a header
// strip, with a logo at the left, a description beside it and a layer (a button) under the description.
#pragma once

#include "KIV_Font.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Tintwell {

class ListItemPane : public Kiv::Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int LOGO_Z = 1;
    static constexpr int DESCR_Z = 2;
    static constexpr int BUTTON_Z = 3;
    static constexpr int HEADER_Z = 4;
    // A logo without a width of its own takes this share of the width beside it.
    static constexpr double DEFAULT_LOGO_RATIO = 0.35;

    // header, logo and button may be null.
    ListItemPane(Kiv::Visual* owner, Kiv::Str* header, Kiv::Image* logo, Kiv::Str* description,
                 Kiv::Layer* button);

    Kiv::MultiLabel* GetDescrLayer() const { return descr; }
    void SetDescrStyle(Kiv::TextStyle* style) { descr->SetStyle(style); }
    void SetDescrFont(Kiv::Font* font) { descr->SetFont(font); }
    Kiv::Layer* GetButton() const { return button; }
    Kiv::Layer* GetHeader() const { return header; }

    // --- Layout (used at the next size change) ---
    // The logo's width; 0 or less: DEFAULT_LOGO_RATIO of the width beside it.
    void SetLogoWidth(double width) { logoWidth = width; }
    // The button between the description's left and the right margin: 0 left, 1 right, 2 centre.
    void SetButtonAlign(int alignment) { buttonAlign = alignment; }
    // The logo in the band below the header: 0 top, 1 bottom, 2 centre.
    void SetLogoAlign(int alignment) { logoAlign = alignment; }
    void OnSize() override;
    double GetOptimalHeight(double width) override;

private:
    double Top();
    double LogoRatio(double besideWidth) const;
    // The button's height and the gap above it; nothing without a button.
    double ButtonBlock();

    Kiv::Ptr<Kiv::SplittedSprite> background;
    Kiv::Ptr<Kiv::Layer> header;
    Kiv::Ptr<Kiv::Sprite> logo;
    Kiv::Ptr<Kiv::MultiLabel> descr;
    Kiv::Ptr<Kiv::Layer> button;
    double logoWidth = -1.0;
    int buttonAlign = ALIGN_FAR;
    int logoAlign = ALIGN_NEAR;
};

}  // namespace Tintwell
