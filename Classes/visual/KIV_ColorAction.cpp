/*
 * Each update blends the two colours at the given progress and hands the result to the target
 * layer, either as its own colour or under the index fixed at construction.
 */
#include "KIV_ColorAction.h"

namespace Kiv {

ColorAction::ColorAction(Layer* layer, Color* fromColor, Color* toColor, double seconds)
    : LayerIntervalAction(layer, seconds), from(fromColor), to(toColor) {
    KIV_ASSERT(fromColor != nullptr && toColor != nullptr);
}

ColorAction::ColorAction(Layer* layer, int colorIndex, Color* fromColor, Color* toColor, double seconds)
    : ColorAction(layer, fromColor, toColor, seconds) {
    indexed = true;
    index = colorIndex;
}

void ColorAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    // Without a target the update does nothing.
    if (!layer) return;
    Ptr<Color> color = Color::Blend(from, to, progress);
    if (indexed) {
        layer->SetSpecificColor(index, color);
    } else {
        layer->SetColor(color);
    }
}

}  // namespace Kiv
