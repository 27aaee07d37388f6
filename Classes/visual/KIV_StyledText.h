// A single line of text drawn once per plane of a text style (shadows, outlines, rims, faux bold): one text
// backend per plane inside a container, each at its plane's offset, the planes centred on the text by half
// the style's largest offsets. The layer takes the size of one text, without the offsets. A platform with
// a styled text backend draws all planes in that one backend instead.
#pragma once

#include "KIV_Array.h"
#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_PDStyledTextLayer.h"
#include "KIV_PDTextLayer.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class StyledText : public Layer {
public:
    // The device property that tells that the platform has a styled text backend.
    static constexpr int PROPERTY_STYLED_TEXT = 0;

    explicit StyledText(Visual* parentVisual);

    // An equal text changes nothing.
    void SetText(Str* value);
    Str* GetText() const { return text; }
    // The same font object changes nothing.
    void SetFont(Font* value);
    Font* GetFont() const { return font; }
    // The same style object changes nothing.
    void SetStyle(TextStyle* value);
    TextStyle* GetStyle() const { return style; }
    // Scales the font down in one proportional step so that the text fits maxWidth × maxHeight (a limit of
    // 0 or less is no limit); a text that fits, or has no size, keeps its font.
    void EnsureFit(double maxWidth, double maxHeight);

    double GetOptimalHeight(double) override { return GetHeight(); }
    Size* GetOptimalSize(double, double) override { return new Size(GetWidth(), GetHeight()); }
    void SetPDBounds() override;

    // The per-plane backends, one per plane of the style (empty with a styled text backend).
    int GetPlaneLayerCount() const { return planeLayers->GetCount(); }
    PDTextLayer* GetPlaneLayer(int index) const { return planeLayers->GetAt(index); }

private:
    void MatchPlaneLayers();
    void PlacePlanes();
    void FitToPlane0();
    void FitToStyledLayer();

    Ptr<Str> text;
    Ptr<Font> font;
    Ptr<TextStyle> style;
    Ptr<PDStyledTextLayer> styledLayer;  // null in the per-plane mode
    Ptr<Array<PDTextLayer*>> planeLayers;
};

}  // namespace Kiv
