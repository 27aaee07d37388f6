/*
 * Creates a text layer in the owner's window and resizes itself with each new text.
 */
#include "KIV_DemoLabel.h"

#include "KIV_Window.h"

namespace Tintwell {

using namespace Kiv;

DemoLabel::DemoLabel(Visual* owner, Font* font, Color* color) {
    Window* window = owner->GetReferredWindow();
    text = window->GetPDWindow()->CreateTextLayer();
    Initialize(window, text);
    text->SetFont(font);
    text->SetColor(color);
}

void DemoLabel::SetText(Str* value) {
    text->SetText(value);
    // Measured after the text is set, so the size matches it.
    SetSize(text->GetTextWidth(), text->GetTextHeight());
}

}  // namespace Tintwell
