// One step of the application's preload list, run by Device::Preload in slices (image and sound preloads,
// the controller's initialisation).
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PreloadCallback : public Object {
public:
    virtual void Preload() = 0;
};

}  // namespace Kiv
