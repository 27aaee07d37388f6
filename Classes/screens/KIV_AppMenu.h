// The game's popup menu: its items are medium buttons of the game's look, with a smaller picture and icon.
#pragma once

#include "KIV_Menu.h"

namespace Tintwell {

class AppMenu : public Kiv::Menu {
public:
    static constexpr double IMAGE_SCALE = 0.7;
    static constexpr double ICON_SCALE = 0.4;

    explicit AppMenu(Kiv::Visual* owner) : Kiv::Menu(owner) {}

    Kiv::Button* CreateButton(int index, Kiv::Image* image, Kiv::Str* text, Kiv::Image* icon) override;
};

}  // namespace Tintwell
