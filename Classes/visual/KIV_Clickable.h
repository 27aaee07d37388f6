// The base of every layer the player clicks (buttons, check boxes, option rows): what the window's touch
// test looks for and taps in the middle. The widgets give it its pressed looks and click handling.
#pragma once

#include "KIV_Layer.h"

namespace Kiv {

class Clickable : public Layer {
public:
    explicit Clickable(Visual* owner) : Layer(owner) {}

protected:
    Clickable() = default;
};

}  // namespace Kiv
