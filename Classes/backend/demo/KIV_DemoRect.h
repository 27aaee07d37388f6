// A plain filled rectangle of the demo screen: backdrop, panel and decorations.
#pragma once

#include "KIV_Layer.h"
#include "KIV_PDRectLayer.h"

namespace Tintwell {

class DemoRect : public Kiv::Layer {
public:
    DemoRect(Kiv::Visual* owner, int rgb);

private:
    Kiv::Ptr<Kiv::PDRectLayer> rect;
};

}  // namespace Tintwell
