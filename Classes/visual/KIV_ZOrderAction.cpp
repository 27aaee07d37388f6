/*
 * Restacks the target layer; without a target it does nothing.
 */
#include "KIV_ZOrderAction.h"

namespace Kiv {

void ZOrderAction::Perform() {
    if (Ptr<Layer> layer = GetTarget()) layer->ChangeZOrder(zOrder);
}

}  // namespace Kiv
