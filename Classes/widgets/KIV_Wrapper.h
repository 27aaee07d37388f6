// Joins two existing layers into one box, side by side or one above the other, aligned across the direction,
// with indents around them and a gap between them.
#pragma once

#include "KIV_Layer.h"
#include "KIV_Ptr.h"

namespace Kiv {

class Wrapper : public Layer {
public:
    static constexpr int SIDE_BY_SIDE = 1;

    // Each adopts the two layers (neither may have a parent) and sizes the wrapper. direction 1 is side by
    // side, any other one above the other; alignment across it is 0 start, 1 end or 2 centre.
    static Wrapper* Create(Layer* layer1, Layer* layer2, int direction, int alignment, double left,
                           double top, double right, double bottom, double gap);
    static Wrapper* Create(Layer* layer1, Layer* layer2, int direction, int alignment, double indent,
                           double gap);
    static Wrapper* Create(Layer* layer1, Layer* layer2, int direction, double indent, double gap);

    explicit Wrapper(Visual* owner) : Layer(owner) {}

    bool IsLayoutManager() override { return true; }

    // Arranges the two layers again from their current sizes and takes the size around them.
    void SetOptimalSize();

private:
    double Offset(double room, double size) const;

    Ptr<Layer> layer1;
    Ptr<Layer> layer2;
    int direction = SIDE_BY_SIDE;
    int alignment = ALIGN_CENTER;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double gap = 0;
};

}  // namespace Kiv
