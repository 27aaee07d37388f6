/*
 * Gives the framework's navigation the game's own parts and sends each change of screen through
 * the main window.
 */
#include "KIV_AppNavigationScene.h"

#include <cmath>

#include "KIV_GameTexts.h"
#include "KIV_MainWindow.h"
#include "KIV_ObjectCast.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

AppNavigationBar* AppNavigationScene::GetNavigationBar() const {
    return ObjectCast<AppNavigationBar>(NavigationScene::GetNavigationBar());
}

void AppNavigationScene::OnSetScene(ClassFactory* factory) {
    // The new screen gets the main window as its parent, and the Ptr holds it until ShowScene has
    // been called.
    Ptr<Object> made = factory->Create(MainWindow::Shared());
    MainWindow::Shared()->ShowScene(ObjectCast<AppNavigationScene>(made));
}

NavigationBar* AppNavigationScene::OnCreateNavigationBar() {
    return new AppNavigationBar(this);
}

Button* AppNavigationScene::OnCreateNavigationButton(bool, Str* text) {
    Button* button = SkinManager::CreateNavigationButton(this, text);
    // Keeps the width and replaces the height, rounded up to whole units: a title line of 27 gives
    // 43.2, hence 44.
    button->SetSize(button->GetWidth(),
                    std::ceil(NAVIGATION_BUTTON_LINES * MeasureHeight(SkinManager::fontTitle)));
    return button;
}

Str* AppNavigationScene::OnGetBackButtonTitle() {
    return _STR_BACK->Load();
}

}  // namespace Tintwell
