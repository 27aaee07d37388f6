/*
 * Hides each button as it is created and later reveals them all in one timed animation.
 */
#include "KIV_CongratulationMessageBox.h"

#include "KIV_AppConst.h"
#include "KIV_SplittedSprite.h"

namespace Tintwell {

using namespace Kiv;

CongratulationMessageBox::CongratulationMessageBox(Visual* owner) : AppMessageBox(owner) {
    SetPanel(SplittedSprite::Create(this, AppConst::IMAGE_MSGBOXCOOL));
    SetAppearDuration(APPEAR_SECONDS);
}

Button* CongratulationMessageBox::CreateButton(int index, Image* image, Str* text) {
    Button* button = AppMessageBox::CreateButton(index, image, text);
    button->SetVisibleFlag(false);
    return button;
}

void CongratulationMessageBox::ShowButtonsAnimated(double delay, double fade) {
    for (int i = 0; i < GetButtonCount(); ++i) {
        // The wait is part of the animation: delay 0.6 and fade 0.2 run 0.8 seconds, with the fade
        // starting at 0.75 of it.
        Button* button = GetItem(i)->button;
        if (button) button->SetVisibleFlagAnimated(true, delay + fade, delay / (delay + fade));
    }
}

}  // namespace Tintwell
