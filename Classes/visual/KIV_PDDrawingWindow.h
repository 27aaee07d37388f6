// The window backend's factories of the layer backends that draw images and shapes: image layers, sprite
// sheets, clipping layers, painters and particle layers. The window backend offers them beside PDWindow's
// own factories; Of finds them for a layer's window.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDImageLayer.h"
#include "KIV_PDPainterLayer.h"
#include "KIV_PDSpriteSheet.h"
#include "KIV_PDVorraParticlesLayer.h"

namespace Kiv {

class Window;

class PDDrawingWindow : public virtual Object {
public:
    virtual PDImageLayer* CreateImageLayer() = 0;
    virtual PDSpriteSheet* CreateSheetLayer() = 0;
    // What its children draw outside its box is not shown.
    virtual PDLayer* CreateClippingLayer() = 0;
    virtual PDPainterLayer* CreatePainterLayer() = 0;
    virtual PDVorraParticlesLayer* CreateVorraParticlesLayer() = 0;

    // The factories of the window's backend; a backend without them is a programming error.
    static PDDrawingWindow* Of(Window* window);
};

}  // namespace Kiv
