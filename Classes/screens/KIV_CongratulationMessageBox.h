// The win message of the play screen: an application message box on the celebration panel that drops into
// place quickly, with its buttons hidden until the play screen's reveal shows them.
#pragma once

#include "KIV_AppMessageBox.h"

namespace Tintwell {

class CongratulationMessageBox : public AppMessageBox {
public:
    static constexpr double APPEAR_SECONDS = 0.2;

    explicit CongratulationMessageBox(Kiv::Visual* owner);

    // After delay, every button shows and fades in over fade seconds.
    void ShowButtonsAnimated(double delay, double fade);
    // A button is made hidden.
    Kiv::Button* CreateButton(int index, Kiv::Image* image, Kiv::Str* text) override;
};

}  // namespace Tintwell
