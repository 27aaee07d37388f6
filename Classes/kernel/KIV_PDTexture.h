// A texture of the engine as the portable code sees it: something an image draws from, with its pixel
// size. The backend wraps the engine's texture in it.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PDTexture : public virtual Object {
public:
    virtual int GetPixelWidth() = 0;
    virtual int GetPixelHeight() = 0;
};

}  // namespace Kiv
