/*
 * Stacks a row from its top: the header, then the logo beside the text, then the button below the
 * text. OnSize places the children for the current size, while GetOptimalHeight adds up the same
 * pieces for a proposed width. Both use Top, LogoRatio and the same margin sums, so a change to
 * one layout must be matched in the other or the row's height no longer fits its content.
 */
#include "KIV_ListItemPane.h"

#include <algorithm>
#include <cmath>

#include "KIV_AppConst.h"
#include "KIV_ClickableListItemPane.h"
#include "KIV_ParagraphForPageLayoutLayer.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

ListItemPane::ListItemPane(Kiv::Visual* owner, Kiv::Str* headerText, Kiv::Image* logoImage,
                           Kiv::Str* description, Kiv::Layer* buttonLayer)
    : Kiv::Layer(owner), button(buttonLayer) {
    background = Kiv::SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_NORMAL.Get());
    background->SetParentAlignment(ALIGN_STRETCH);
    AddLayer(background, BACKGROUND_Z);
    if (headerText) {
        header = ClickableListItemPane::CreateHeader(this, headerText);
        AddLayer(header, HEADER_Z);
    }
    if (logoImage) {
        logo = Kiv::Sprite::Create(this, logoImage);
        AddLayer(logo, LOGO_Z);
    }
    descr = new Kiv::MultiLabel(this);
    descr->SetFont(SkinManager::fontList);
    descr->SetStyle(SkinManager::styleList);
    descr->SetHorizontalAlignment(Kiv::ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED);
    if (description) descr->SetText(description);
    AddLayer(descr, DESCR_Z);
    if (button) AddLayer(button, BUTTON_Z);
}

double ListItemPane::Top() {
    double m = GetMinIndent();
    return header ? header->GetHeight() + m : m;
}

// The logo's part of the width left after the margins; the text gets the rest. With 290 to share,
// a logo width of 58 gives 0.2 and leaves 232. The test of besideWidth also prevents a division by
// zero.
double ListItemPane::LogoRatio(double besideWidth) const {
    return logoWidth > 0 && besideWidth > 0 ? logoWidth / besideWidth : DEFAULT_LOGO_RATIO;
}

double ListItemPane::ButtonBlock() {
    return button ? GetMinIndent() + button->GetHeight() : 0;
}

void ListItemPane::OnSize() {
    double m = GetMinIndent();
    double width = GetWidth();
    double top = Top();
    if (header) header->SetBounds(0, 0, width, header->GetHeight());
    if (logo) {
        // Three margins: left of the logo, between logo and text, and right of the text.
        double beside = width - 3 * m;
        double ratio = LogoRatio(beside);
        logo->AdjustSizeForWidth(beside * ratio);
        logo->SetLeftLocation(m);
        logo->AlignVert(top, GetHeight(), logoAlign);
        descr->SetOptimalSize(beside * (1 - ratio), false);
        descr->SetLocation(logo->GetRight() + m, top);
    } else {
        descr->SetOptimalSize(width - 2 * m, false);
        descr->SetLocation(m, top);
    }
    if (!button) return;
    // The text must already be sized and placed, since the button hangs from its bottom edge.
    button->SetTopLocation(descr->GetBottom() + m);
    button->AlignHorz(descr->GetLeft(), width - m, buttonAlign);
}

double ListItemPane::GetOptimalHeight(double width) {
    double m = GetMinIndent();
    // Whole pixels: the parts of the nine-part panel meet without a seam only on whole pixels.
    if (!logo) return std::ceil(Top() + descr->GetOptimalHeight(width - 2 * m) + ButtonBlock() + m);
    double beside = width - 3 * m;
    double ratio = LogoRatio(beside);
    // The button lengthens the text column only: a text of 50 with a button block of 40 gives 90,
    // yet a logo 120 high still decides the height.
    double text = descr->GetOptimalHeight(beside * (1 - ratio)) + ButtonBlock();
    return std::ceil(Top() + std::max(logo->GetOptimalHeight(beside * ratio), text) + m);
}

}  // namespace Tintwell
