// A line of text on the demo screen in the default font, sized to its text.
#pragma once

#include "KIV_Layer.h"
#include "KIV_PDTextLayer.h"

namespace Tintwell {

class DemoLabel : public Kiv::Layer {
public:
    DemoLabel(Kiv::Visual* owner, Kiv::Font* font, Kiv::Color* color);

    void SetText(Kiv::Str* text);

private:
    Kiv::Ptr<Kiv::PDTextLayer> text;
};

}  // namespace Tintwell
