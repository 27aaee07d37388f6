// The backend of a layer that shows one image stretched over its whole box: sprites, sheet items and the
// parts of panels.
#pragma once

#include "KIV_Image.h"
#include "KIV_PDLayer.h"

namespace Kiv {

class PDImageLayer : public virtual PDLayer {
public:
    // Null shows nothing.
    virtual void SetImage(Image* image) = 0;
    // Whether the picture's edge pixels are blended with their outside when it is scaled.
    virtual void SetEdgeInterpolation(bool interpolate) = 0;
};

}  // namespace Kiv
