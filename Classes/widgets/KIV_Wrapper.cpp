/*
 * Computes a box around two layers from their current sizes. The shorter Create overloads fill in
 * equal indents and centring and end in the full one, which stores the settings, adopts both
 * layers and calls SetOptimalSize. That places the layers, with Offset aligning them across the
 * direction, and then sizes the wrapper to fit.
 */
#include "KIV_Wrapper.h"

#include <algorithm>

namespace Kiv {

Wrapper* Wrapper::Create(Layer* layer1, Layer* layer2, int direction, int alignment, double left, double top,
                         double right, double bottom, double gap) {
    KIV_ASSERT(layer1 != nullptr && layer2 != nullptr && layer1 != layer2);
    auto* wrapper = new Wrapper(layer1);
    wrapper->layer1 = layer1;
    wrapper->layer2 = layer2;
    wrapper->direction = direction;
    wrapper->alignment = alignment;
    wrapper->left = left;
    wrapper->top = top;
    wrapper->right = right;
    wrapper->bottom = bottom;
    wrapper->gap = gap;
    wrapper->AddLayer(layer1, 0);
    wrapper->AddLayer(layer2, 1);
    // Reads both layers and all the settings, so it has to follow the assignments above.
    wrapper->SetOptimalSize();
    return wrapper;
}

Wrapper* Wrapper::Create(Layer* layer1, Layer* layer2, int direction, int alignment, double indent,
                         double gap) {
    return Create(layer1, layer2, direction, alignment, indent, indent, indent, indent, gap);
}

Wrapper* Wrapper::Create(Layer* layer1, Layer* layer2, int direction, double indent, double gap) {
    return Create(layer1, layer2, direction, ALIGN_CENTER, indent, gap);
}

// For room 60 and size 40 the result is 0 at the start, 20 at the end and 10 centred. The larger
// layer fills the room and gets 0 in each case.
double Wrapper::Offset(double room, double size) const {
    switch (alignment) {
        case ALIGN_NEAR:
            return 0;
        case ALIGN_FAR:
            return room - size;
        case ALIGN_CENTER:
            return (room - size) * 0.5;
        default:
            KIV_ASSERT(false);
            return 0;
    }
}

void Wrapper::SetOptimalSize() {
    if (direction == SIDE_BY_SIDE) {
        // Sizes 30 x 20 and 50 x 40 with indents of 5 and a gap of 10, centred, put the layers at
        // (5, 15) and (45, 5) in a box of 100 x 50.
        double h = std::max(layer1->GetHeight(), layer2->GetHeight());
        layer1->SetLocation(left, top + Offset(h, layer1->GetHeight()));
        layer2->SetLocation(left + layer1->GetWidth() + gap, top + Offset(h, layer2->GetHeight()));
        SetSize(layer2->GetRight() + right, h + top + bottom);
        return;
    }
    double w = std::max(layer1->GetWidth(), layer2->GetWidth());
    layer1->SetLocation(left + Offset(w, layer1->GetWidth()), top);
    layer2->SetLocation(left + Offset(w, layer2->GetWidth()), top + layer1->GetHeight() + gap);
    SetSize(w + left + right, layer2->GetBottom() + bottom);
}

}  // namespace Kiv
