// The game's message box: the framework's box on the game's panel picture, with medium buttons of the game's
// look; Show puts up a message with one button in a single call.
#pragma once

#include "KIV_MessageBox.h"

namespace Tintwell {

class AppMessageBox : public Kiv::MessageBox {
public:
    static constexpr double IMAGE_SCALE = 0.7;

    explicit AppMessageBox(Kiv::Visual* owner);

    Kiv::Button* CreateButton(int index, Kiv::Image* image, Kiv::Str* text) override;
    using Kiv::MessageBox::Show;

    // The message in the text style and font, centred, over one button that closes the box.
    static AppMessageBox* Show(Kiv::Visual* owner, Kiv::Str* message, Kiv::Str* button);
};

}  // namespace Tintwell
