// A rectangular frame in one colour (black at first): four filled sides of their own line widths (1 pixel
// at first) inside the layer's box, overlapping in the corners.
#pragma once

#include "KIV_Color.h"
#include "KIV_Layer.h"
#include "KIV_PDRectLayer.h"

namespace Kiv {

class Border : public Layer {
public:
    explicit Border(Visual* owner);

    static Border* Create(Visual* owner, double lineWidth, Color* color);

    void SetLineWidth(double left, double top, double right, double bottom);
    void SetLineWidth(double width) { SetLineWidth(width, width, width, width); }
    double GetLeftLineWidth() const { return leftWidth; }
    double GetTopLineWidth() const { return topWidth; }
    double GetRightLineWidth() const { return rightWidth; }
    double GetBottomLineWidth() const { return bottomWidth; }
    Color* GetColor() override { return color; }
    void SetColor(Color* newColor) override;

    void LayerSizeChanged() override { LayoutSides(); }

private:
    void LayoutSides();

    Ptr<Color> color;
    double leftWidth = 1;
    double topWidth = 1;
    double rightWidth = 1;
    double bottomWidth = 1;
    Ptr<PDRectLayer> leftSide;
    Ptr<PDRectLayer> topSide;
    Ptr<PDRectLayer> rightSide;
    Ptr<PDRectLayer> bottomSide;
};

}  // namespace Kiv
