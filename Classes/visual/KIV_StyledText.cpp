/*
 * Keeps a text, a font and a style in step with either one styled backend or a stack of plain text
 * backends, a choice made once in the constructor. In the per-plane mode a new style matches the
 * number of backends to its planes and places them, while a new text or font is passed to the
 * backends that exist. With the styled backend each change sends all three values together. Either
 * way the layer then takes its size from the measured text.
 */
#include "KIV_StyledText.h"

#include <algorithm>

#include "KIV_Assert.h"
#include "KIV_Device.h"
#include "KIV_PDStyledTextWindow.h"
#include "KIV_Window.h"

namespace Kiv {

namespace {

PDStyledTextLayer* CreateStyledLayer(Window* window) {
    // Both the device property and the window's factory must offer styled text; otherwise null
    // selects the per-plane mode.
    if (Device::GetProperty(StyledText::PROPERTY_STYLED_TEXT, 0) == 0) return nullptr;
    PDStyledTextWindow* factory = PDStyledTextWindow::Of(window);
    return factory != nullptr ? factory->CreateStyledTextLayer() : nullptr;
}

}  // namespace

StyledText::StyledText(Visual* parentVisual) {
    KIV_ASSERT(parentVisual != nullptr);
    Window* window = parentVisual->GetReferredWindow();
    styledLayer = CreateStyledLayer(window);
    if (styledLayer) {
        Initialize(window, styledLayer);
    } else {
        Initialize(window, window->GetPDWindow()->CreateRenderedLayer());
    }
    planeLayers = new Array<PDTextLayer*>();
    text = Str::Empty;
    font = Font::CreateDefault(1.0);
    // Comes last because it already needs the text and font. It also makes the first plane
    // backends, which SetText and SetFont rely on.
    SetStyle(TextStyle::CreateBlack());
}

void StyledText::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (value->Equals(text)) return;
    text = value;
    if (styledLayer) {
        FitToStyledLayer();
        return;
    }
    KIV_ASSERT(planeLayers->GetCount() > 0);
    for (PDTextLayer* plane : *planeLayers)
        plane->SetText(text);
    FitToPlane0();
    Device::RedrawNeeded(GetFPSClass());
}

void StyledText::SetFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == font) return;
    font = value;
    if (styledLayer) {
        FitToStyledLayer();
        // The new font can have another vertical adjustment although the measured size stays the
        // same, so the bounds are set explicitly.
        SetPDBounds();
        return;
    }
    KIV_ASSERT(planeLayers->GetCount() > 0);
    for (PDTextLayer* plane : *planeLayers)
        plane->SetFont(font);
    FitToPlane0();
    Device::RedrawNeeded(GetFPSClass());
    SetPDBounds();
}

void StyledText::SetStyle(TextStyle* value) {
    KIV_ASSERT(value != nullptr);
    if (value == style) return;
    style = value;
    if (styledLayer) {
        FitToStyledLayer();
        return;
    }
    MatchPlaneLayers();
    PlacePlanes();
    Device::RedrawNeeded(GetFPSClass());
}

void StyledText::EnsureFit(double maxWidth, double maxHeight) {
    double w = GetWidth();
    double h = GetHeight();
    if (w == 0 || h == 0) return;
    double sx = maxWidth > 0 ? maxWidth / w : 1;
    double sy = maxHeight > 0 ? maxHeight / h : 1;
    // The tighter limit decides: a text of 200 × 50 with limits of 100 × 40 gives 0.5 and 0.8, so
    // the font is scaled by 0.5.
    double s = std::min(sx, sy);
    if (s < 1) SetFont(Ptr<Font>(font->Copy(s)));
}

void StyledText::SetPDBounds() {
    GetPDLayer()->SetBounds(GetLeft(), GetTop() + GetHeight() * font->GetVerticalAdjustment(), GetWidth(),
                            GetHeight());
}

// Backends are kept from style to style; only the difference in plane count is removed or made.
void StyledText::MatchPlaneLayers() {
    PDLayer* container = GetPDLayer();
    // Removing from the end keeps the backend at index i paired with plane i, which PlacePlanes
    // relies on.
    while (planeLayers->GetCount() > style->GetPlaneCount()) {
        container->RemoveLayer(planeLayers->GetLast());
        planeLayers->RemoveAt(planeLayers->GetCount() - 1);
    }
    while (planeLayers->GetCount() < style->GetPlaneCount()) {
        Ptr<PDTextLayer> plane = GetReferredWindow()->GetPDWindow()->CreateTextLayer();
        container->AddLayer(plane, planeLayers->GetCount());
        planeLayers->Add(plane);
    }
}

void StyledText::PlacePlanes() {
    // With a largest offset of 2 the shift is 1, so planes at 0, 1 and 2 are placed at -1, 0 and
    // 1. An odd largest offset is halved downwards: 1 gives no shift.
    const int shiftX = style->GetMaxXOffset() / 2;
    const int shiftY = style->GetMaxYOffset() / 2;
    for (int i = 0; i < planeLayers->GetCount(); ++i) {
        PDTextLayer* layer = planeLayers->GetAt(i);
        TextStylePlane* plane = style->GetPlane(i);
        layer->SetFont(font);
        layer->SetText(text);
        layer->SetColor(plane->GetColor());
        layer->SetBounds(plane->GetXOffset() - shiftX, plane->GetYOffset() - shiftY, layer->GetTextWidth(),
                         layer->GetTextHeight());
        // The planes share one text and font, so the first one's measure serves for the whole
        // layer.
        if (i == 0) FitToPlane0();
    }
}

void StyledText::FitToPlane0() {
    PDTextLayer* plane0 = planeLayers->GetAt(0);
    SetSize(plane0->GetTextWidth(), plane0->GetTextHeight());
}

void StyledText::FitToStyledLayer() {
    styledLayer->SetTextFontStyle(text, font, style);
    SetSize(styledLayer->GetTextWidth(), styledLayer->GetTextHeight());
}

}  // namespace Kiv
