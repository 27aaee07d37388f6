/*
 * Dresses the framework's message box in the game's panel and buttons.
 */
#include "KIV_AppMessageBox.h"

#include "KIV_AppConst.h"
#include "KIV_ParagraphForPageLayoutLayer.h"
#include "KIV_SkinManager.h"
#include "KIV_SplittedSprite.h"

namespace Tintwell {

using namespace Kiv;

AppMessageBox::AppMessageBox(Visual* owner) : MessageBox(owner) {
    SetPanel(Ptr<SplittedSprite>(SplittedSprite::Create(owner, AppConst::IMAGE_MSGBOX)));
}

Button* AppMessageBox::CreateButton(int, Image* image, Str* text) {
    Button* button = SkinManager::CreateButtonMedium(this, text);
    // The button was sized for its text alone, so a picture, set at 0.7 scale, calls for a new
    // size; without one the first size stays.
    if (image) {
        button->SetImage(image, IMAGE_SCALE);
        SkinManager::SetWholeOptimalSize(button);
    }
    return button;
}

AppMessageBox* AppMessageBox::Show(Visual* owner, Str* message, Str* button) {
    auto* box = new AppMessageBox(owner);
    box->SetMessage(message, SkinManager::styleText, SkinManager::fontText,
                    ParagraphForPageLayoutLayer::ALIGN_CENTER);
    box->AddButton(button);
    // The message and the button are in place before the box appears; the caller gets it back
    // already shown.
    box->MessageBox::Show();
    return box;
}

}  // namespace Tintwell
