/*
 * Passes text, font and colour on to one text backend and sizes the layer from what that backend
 * measures. The backend must therefore have the new text or font before FitToText runs.
 */
#include "KIV_Text.h"

#include "KIV_Assert.h"
#include "KIV_Device.h"
#include "KIV_Window.h"

namespace Kiv {

Text::Text(Visual* parentVisual) {
    KIV_ASSERT(parentVisual != nullptr);
    Window* window = parentVisual->GetReferredWindow();
    textLayer = window->GetPDWindow()->CreateTextLayer();
    Initialize(window, textLayer);
    text = Str::Empty;
    font = Font::CreateDefault(1.0);
    color = Color::Black;
    // The starting values are sent directly, since the setters would skip a value equal to the
    // stored one.
    textLayer->SetFont(font);
    textLayer->SetText(text);
    textLayer->SetColor(color);
}

void Text::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (value->Equals(text)) return;
    text = value;
    textLayer->SetText(text);
    Device::RedrawNeeded(GetFPSClass());
    FitToText();
}

void Text::SetFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == font) return;
    font = value;
    textLayer->SetFont(font);
    Device::RedrawNeeded(GetFPSClass());
    FitToText();
    // A font with the same measured size can still have another vertical adjustment, which moves
    // the backend.
    SetPDBounds();
}

void Text::SetColor(Color* value) {
    KIV_ASSERT(value != nullptr);
    if (value->Equals(color)) return;
    color = value;
    textLayer->SetColor(color);
    Device::RedrawNeeded(GetFPSClass());
}

void Text::SetPDBounds() {
    // A height of 20 with an adjustment of 0.1 draws the text 2 lower, while the layer's own
    // position stays.
    textLayer->SetBounds(GetLeft(), GetTop() + GetHeight() * font->GetVerticalAdjustment(), GetWidth(),
                         GetHeight());
}

void Text::FitToText() {
    SetSize(textLayer->GetTextWidth(), textLayer->GetTextHeight());
}

}  // namespace Kiv
