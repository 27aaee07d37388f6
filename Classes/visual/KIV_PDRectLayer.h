// The backend of a filled rectangle: the whole box in one colour, its alpha combined with the layer's
// transparency.
#pragma once

#include "KIV_Color.h"
#include "KIV_PDLayer.h"

namespace Kiv {

class PDRectLayer : public virtual PDLayer {
public:
    virtual void SetColor(Color* color) = 0;
};

}  // namespace Kiv
