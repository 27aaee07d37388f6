/*
 * Hands the stored flag to the target layer, if any.
 */
#include "KIV_ResizingModeAction.h"

namespace Kiv {

void ResizingModeAction::Perform() {
    if (Ptr<Layer> layer = GetTarget()) layer->SetResizingMode(on);
}

}  // namespace Kiv
