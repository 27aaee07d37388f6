// A layer filled with one colour (black at first), its alpha combined with the layer's transparency; with a
// Border child it is a framed panel (CreateWithBorder).
#pragma once

#include "KIV_Color.h"
#include "KIV_Layer.h"
#include "KIV_PDRectLayer.h"

namespace Kiv {

class Solid : public Layer {
public:
    explicit Solid(Visual* owner);

    static Solid* Create(Visual* owner, Color* color);
    // A solid of the fill colour with a frame stretched over it, kept on its edges when it is resized.
    static Solid* CreateWithBorder(Visual* owner, Color* fill, Color* frame, double lineWidth);

    Color* GetColor() override { return color; }
    void SetColor(Color* newColor) override;

private:
    Ptr<PDRectLayer> rectLayer;
    Ptr<Color> color;
};

}  // namespace Kiv
