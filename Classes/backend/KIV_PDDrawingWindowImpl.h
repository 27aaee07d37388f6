// The window backend with the factories of the drawing layer backends (images, sprite sheets, clipping,
// painters, particles) beside those of PDWindowImpl.
#pragma once

#include "KIV_PDDrawingWindow.h"
#include "KIV_PDWindowImpl.h"

namespace Kiv {

class PDDrawingWindowImpl : public PDWindowImpl, public PDDrawingWindow {
public:
    PDImageLayer* CreateImageLayer() override;
    PDSpriteSheet* CreateSheetLayer() override;
    PDLayer* CreateClippingLayer() override;
    PDPainterLayer* CreatePainterLayer() override;
    PDVorraParticlesLayer* CreateVorraParticlesLayer() override;
};

}  // namespace Kiv
