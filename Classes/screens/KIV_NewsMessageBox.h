// The news box of the home screen: the game's message box, opened at the top of the screen, sliding
// straight down to its place instead of the message box's own way in.
#pragma once

#include "KIV_AppMessageBox.h"

namespace Tintwell {

class NewsMessageBox : public AppMessageBox {
public:
    explicit NewsMessageBox(Kiv::Visual* owner) : AppMessageBox(owner) {}

    Kiv::Action* OnCreateShowAction(Kiv::Layer* layer, double x, double y, double duration,
                                    Kiv::Popup* previous) override;
};

}  // namespace Tintwell
