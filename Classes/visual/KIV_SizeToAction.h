// Resizes a layer about its centre to a target size. The centre is read at every update, so a move that
// runs at the same time is respected; a scaled target is taken from the size at the first update, so a
// grow and a shrink in a row pulse the layer and return it to its size.
#pragma once

#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class SizeToAction : public LayerIntervalAction {
public:
    SizeToAction(Layer* layer, double width, double height, double seconds);
    // The target is the size at the first update times scale.
    SizeToAction(Layer* layer, double scale, double seconds);
    // The target is the size the layer has now.
    SizeToAction(Layer* layer, double seconds);

protected:
    void FirstHit() override;
    void Update(double progress) override;

private:
    double targetWidth;
    double targetHeight;
    double scale = -1.0;  // below 0: the target size is given
    double startWidth = 0.0;
    double startHeight = 0.0;
};

}  // namespace Kiv
