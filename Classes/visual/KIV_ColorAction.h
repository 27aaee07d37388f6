// Blends a layer's colour, or one of its numbered specific colours, between two given colours. Only layers
// that have a colour accept it.
#pragma once

#include "KIV_Color.h"
#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class ColorAction : public LayerIntervalAction {
public:
    // Both colours are required.
    ColorAction(Layer* layer, Color* from, Color* to, double seconds);
    ColorAction(Layer* layer, int index, Color* from, Color* to, double seconds);

protected:
    void Update(double progress) override;

private:
    Ptr<Color> from;
    Ptr<Color> to;
    bool indexed = false;  // a specific colour rather than the layer's own
    int index = 0;
};

}  // namespace Kiv
