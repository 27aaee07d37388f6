// The base of every game screen: the framework's navigable screen with the game's bar, its "Back" button and
// navigation buttons, changing screens through the main window. A screen that holds a game in play says
// so (IsGameScene) and stores it when the application saves (SaveState).
#pragma once

#include "KIV_AppNavigationBar.h"
#include "KIV_NavigationScene.h"

namespace Tintwell {

class AppNavigationScene : public Kiv::NavigationScene {
public:
    explicit AppNavigationScene(Kiv::Visual* parent) : Kiv::NavigationScene(parent) {}

    // The play screen: the main window hides the derrick and slows the stars down while it shows.
    virtual bool IsGameScene() const { return false; }
    // Stores the game in play into Config before the settings are saved; nothing for other screens.
    virtual void SaveState() {}

    AppNavigationBar* GetNavigationBar() const;

    // --- NavigationScene ---
    void OnSetScene(Kiv::ClassFactory* factory) override;
    Kiv::NavigationBar* OnCreateNavigationBar() override;
    Kiv::Button* OnCreateNavigationButton(bool left, Kiv::Str* text) override;
    Kiv::Str* OnGetBackButtonTitle() override;

    // The navigation buttons are this many title-font lines high.
    static constexpr double NAVIGATION_BUTTON_LINES = 1.6;
};

}  // namespace Tintwell
