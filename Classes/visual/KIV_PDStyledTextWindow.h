// The window backend's factory of styled text backends, on platforms that have them; Of answers null for a
// window backend without it (the desktop's), and styled texts then draw one text backend per plane.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDStyledTextLayer.h"

namespace Kiv {

class Window;

class PDStyledTextWindow : public virtual Object {
public:
    // May be null.
    virtual PDStyledTextLayer* CreateStyledTextLayer() = 0;

    static PDStyledTextWindow* Of(Window* window);
};

}  // namespace Kiv
