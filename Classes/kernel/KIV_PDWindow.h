// The window backend handed out by a screen backend (PDScreen::CreateWindow): text measurement, the screen's
// density, the usable area, touch capture, the top-level backend layers and the factory of every layer
// backend. The layer tree defines the layer backends; the kernel only passes the window backend along.
#pragma once

#include "KIV_Object.h"
#include "KIV_Size.h"
#include "KIV_Str.h"

namespace Kiv {

class Font;
class PDLayer;
class PDRectLayer;
class PDTextLayer;

class PDWindow : public virtual Object {
public:
    virtual void SetEnabledFlag(bool enabled) = 0;
    // A new size of the text in the font, pixels.
    virtual Size* MeasureText(Str* text, Font* font) = 0;
    virtual double GetDPI() = 0;
    // The smallest comfortable touch target, pixels.
    virtual double GetComfortTouchSize() = 0;
    // The usable window area, pixels.
    virtual double GetWidth() = 0;
    virtual double GetHeight() = 0;
    // True when the platform agrees to send every touch to the window.
    virtual bool SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // A top-level backend layer shown at z.
    virtual void AddLayer(PDLayer* layer, int z) = 0;
    virtual void RemoveLayer(PDLayer* layer) = 0;

    // --- Layer backends ---
    virtual PDLayer* CreateLayer() = 0;
    virtual PDRectLayer* CreateRectLayer() = 0;
    virtual PDTextLayer* CreateTextLayer() = 0;
    // A container whose content may be drawn once into a picture; here an ordinary container.
    virtual PDLayer* CreateRenderedLayer() = 0;
};

}  // namespace Kiv
