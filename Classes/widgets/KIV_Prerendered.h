// A container whose backend is the window's rendered layer, whose content a platform may draw once into a
// picture; the base of the button. Here the rendered layer is an ordinary container.
#pragma once

#include "KIV_Layer.h"

namespace Kiv {

class Prerendered : public Layer {
public:
    explicit Prerendered(Visual* owner);
};

}  // namespace Kiv
