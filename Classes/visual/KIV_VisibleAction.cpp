/*
 * Sets the target's visible flag, or does nothing without a target.
 */
#include "KIV_VisibleAction.h"

namespace Kiv {

void VisibleAction::Perform() {
    if (Ptr<Layer> layer = GetTarget()) layer->SetVisibleFlag(visible);
}

}  // namespace Kiv
