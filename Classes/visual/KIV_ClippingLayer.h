// A layer that cuts what its children draw at its own box on the screen.
#pragma once

#include "KIV_Layer.h"

namespace Kiv {

class ClippingLayer : public Layer {
public:
    explicit ClippingLayer(Visual* owner);
};

}  // namespace Kiv
