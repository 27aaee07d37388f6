#include "KIV_ClippingLayer.h"

#include "KIV_Window.h"

namespace Kiv {

ClippingLayer::ClippingLayer(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    Initialize(ownerWindow, ownerWindow->GetPDWindow()->CreateClippingLayer());
}

}  // namespace Kiv
