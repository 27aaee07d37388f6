// The backend of a layer: mirrors its bounds, visibility, transparency, rotation and children in the
// engine's scene graph. The specialised backends (rectangles, text, images, particles) extend it.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PDLayer : public virtual Object {
public:
    virtual void SetVisibleFlag(bool visible) = 0;
    // 0 (invisible) ... 255 (opaque); the backend combines it with its ancestors'.
    virtual void SetTransparency(int transparency) = 0;
    // Radians, about the centre; positive turns clockwise on screen.
    virtual void SetRotation(double radians) = 0;
    // Pixels in the parent backend's box.
    virtual void SetBounds(double left, double top, double width, double height) = 0;
    virtual void AddLayer(PDLayer* child, int z) = 0;
    virtual void RemoveLayer(PDLayer* child) = 0;
};

}  // namespace Kiv
