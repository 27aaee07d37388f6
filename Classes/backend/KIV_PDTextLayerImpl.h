// The text backend: an engine sprite on the text rendered with the font's file at its whole pixel size,
// drawn unscaled at the layer's top left and tinted with the text colour; it answers the size measured with
// the same file and size (through Font's measuring path), so layout and drawing agree. The last rendered
// texture is shared, so the planes of a styled text render their text once. Its module installs the engine
// measurer and the host's default text size into Font.
#pragma once

#include "KIV_Font.h"
#include "KIV_PDLayerImpl.h"
#include "KIV_PDTextLayer.h"
#include "KIV_Size.h"
#include "vorra/SpriteNode.h"

namespace Kiv {

class PDTextLayerImpl : public PDLayerImpl, public PDTextLayer {
public:
    PDTextLayerImpl();

    void SetText(Str* value) override;
    void SetFont(Font* value) override;
    void SetColor(Color* value) override;
    double GetTextWidth() override { return textWidth; }
    double GetTextHeight() override { return textHeight; }
    void UpdateTransparency(int inherited) override;

    // The size of the text in the font (Font::_MeasureText); invalid UTF-8 measures 0 × 0.
    static Size* Measure(Str* text, Font* font);
    // The engine's own measurement, without the cache: Font's measurer on this platform.
    static Size* MeasureWithEngine(Str* text, Font* font);
    // The host's default text size, pixels.
    static int GetHostDefaultFontSize();
    // Texts rendered by the engine since the start; a text reused from the shared texture is not counted.
    static int GetRenderCount() { return _renderCount; }

private:
    void Render();
    void ApplyColor();

    vorra::SpriteNode* sprite;
    Ptr<Str> text;
    Ptr<Font> font;
    Ptr<Color> color;
    double textWidth = 0;
    double textHeight = 0;

    static int _renderCount;
};

}  // namespace Kiv
