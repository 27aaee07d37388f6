// A layer that asked to be aligned to whole pixels after every device frame (Device::AddFixAlignLayer).
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PixelAlignable : public virtual Object {
public:
    virtual void FixPixelAlign() = 0;
};

}  // namespace Kiv
