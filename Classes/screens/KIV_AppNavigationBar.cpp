/*
 * Sets the look of the navigation bar once, at construction.
 */
#include "KIV_AppNavigationBar.h"

#include "KIV_AppConst.h"
#include "KIV_SkinManager.h"
#include "KIV_Sprite.h"

namespace Tintwell {

using namespace Kiv;

AppNavigationBar::AppNavigationBar(Visual* owner) : NavigationBar(owner) {
    SetBackground(Ptr<Sprite>(Sprite::Create(owner, AppConst::IMAGE_NAVBAR)));
    SetTitleStyle(SkinManager::styleTitle);
    SetTitleFont(SkinManager::fontTitle);
    SetDelimColor(Color::Black);
    // Follows the screen's scale, so the line does not become thinner on dense displays.
    SetDelimSize(GetScaleDPI());
    SetButtonIndent(0);
}

}  // namespace Tintwell
