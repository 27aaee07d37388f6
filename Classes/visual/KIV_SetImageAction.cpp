/*
 * Swaps a sprite's image in Perform, doing nothing when the target layer is gone.
 */
#include "KIV_SetImageAction.h"

#include "KIV_Sprite.h"

namespace Kiv {

SetImageAction::SetImageAction(Layer* sprite, Image* newImage) : LayerInstantAction(sprite), image(newImage) {
    // Perform relies on this check for its static_cast.
    KIV_ASSERT(dynamic_cast<Sprite*>(sprite) != nullptr);
}

void SetImageAction::Perform() {
    if (Ptr<Layer> layer = GetTarget()) static_cast<Sprite*>(layer.Get())->SetImage(image);
}

void SetImageAction::Cleanup() {
    LayerInstantAction::Cleanup();
    image = nullptr;
}

}  // namespace Kiv
