/*
 * Sets the target layer's enabled flag; without a target nothing happens.
 */
#include "KIV_EnableAction.h"

namespace Kiv {

void EnableAction::Perform() {
    if (Ptr<Layer> layer = GetTarget()) layer->SetEnabledFlag(enabled);
}

}  // namespace Kiv
