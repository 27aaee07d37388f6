// The painter backend: an engine painter node that replays the commands in the layer's y-down box, each
// colour's alpha multiplied by the layer's effective transparency.
#pragma once

#include "KIV_PDLayerImpl.h"
#include "KIV_PDPainterLayer.h"
#include "vorra/PainterNode.h"

namespace Kiv {

class PDPainterLayerImpl : public PDLayerImpl, public PDPainterLayer {
public:
    PDPainterLayerImpl();

    void Clear() override { painter->Clear(); }
    void DrawLine(double x1, double y1, double x2, double y2, Color* color, double width) override;
    void DrawRect(double left, double top, double width, double height, Color* fill, Color* frame,
                  double lineWidth) override;
    void DrawPolygon(Array<Point*>* points, Color* fill, Color* outline, double lineWidth) override;

private:
    vorra::PainterNode* painter;
};

}  // namespace Kiv
