// The backend of a sprite sheet: draws its items, which all show tiles of one image, in one batch.
#pragma once

#include "KIV_Image.h"
#include "KIV_PDLayer.h"

namespace Kiv {

class PDSpriteSheet : public virtual PDLayer {
public:
    virtual void SetImage(Image* image) = 0;
};

}  // namespace Kiv
