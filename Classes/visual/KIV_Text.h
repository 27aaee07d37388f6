// A single line of text in one font and colour, drawn by one text backend. The layer always takes the
// measured size of its text; text in a font with a vertical adjustment is drawn that fraction lower.
#pragma once

#include "KIV_Color.h"
#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_PDTextLayer.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Text : public Layer {
public:
    explicit Text(Visual* parentVisual);

    // An equal text changes nothing.
    void SetText(Str* value);
    Str* GetText() const { return text; }
    // The same font object changes nothing.
    void SetFont(Font* value);
    Font* GetFont() const { return font; }
    // An equal colour changes nothing.
    void SetColor(Color* value) override;
    Color* GetColor() override { return color; }

    void SetPDBounds() override;

private:
    void FitToText();

    Ptr<PDTextLayer> textLayer;
    Ptr<Str> text;
    Ptr<Font> font;
    Ptr<Color> color;
};

}  // namespace Kiv
