// Root of everything shown: layers and windows. A visual owns activities (as every framework object does)
// and knows the window it belongs to.
#pragma once

#include "KIV_FrameworkObject.h"

namespace Kiv {

class Window;

class Visual : public FrameworkObject {
public:
    // The window this visual was made for, attached or not.
    virtual Window* GetReferredWindow() = 0;
};

}  // namespace Kiv
