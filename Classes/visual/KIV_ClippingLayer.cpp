/*
 * Builds a layer on the clipping layer that the drawing window of the owner's window creates.
 */
#include "KIV_ClippingLayer.h"

#include "KIV_PDDrawingWindow.h"
#include "KIV_Window.h"

namespace Kiv {

ClippingLayer::ClippingLayer(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    Initialize(ownerWindow, PDDrawingWindow::Of(ownerWindow)->CreateClippingLayer());
}

}  // namespace Kiv
