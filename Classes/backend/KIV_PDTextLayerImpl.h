// The text backend: an engine sprite on the text rendered with the font's file at its whole pixel size,
// drawn unscaled at the layer's top left and tinted with the text colour; it answers the size measured with
// the same file and size, so layout and drawing agree.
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

    // The engine's size of the text in the font, pixels; invalid UTF-8 measures 0 × 0.
    static Size* Measure(Str* text, Font* font);

private:
    void Render();
    void ApplyColor();

    vorra::SpriteNode* sprite;
    Ptr<Str> text;
    Ptr<Font> font;
    Ptr<Color> color;
    double textWidth = 0;
    double textHeight = 0;
};

}  // namespace Kiv
