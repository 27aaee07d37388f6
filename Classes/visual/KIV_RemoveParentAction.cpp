/*
 * Removal goes through whichever container holds the layer; with no target, parent or window it
 * does nothing.
 */
#include "KIV_RemoveParentAction.h"

#include "KIV_Window.h"

namespace Kiv {

void RemoveParentAction::Perform() {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    if (Layer* parent = layer->GetParent()) {
        parent->RemoveLayer(layer);
        return;
    }
    if (Window* window = layer->GetWindow()) window->RemoveLayer(layer);
}

}  // namespace Kiv
