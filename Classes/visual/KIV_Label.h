// A box that holds one styled text, centred in it by default and kept in place by its parent alignment
// whenever the box is resized; the text, font and style are the child's.
#pragma once

#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_StyledText.h"

namespace Kiv {

class Label : public Layer {
public:
    explicit Label(Visual* parentVisual);

    void SetText(Str* value) { text->SetText(value); }
    Str* GetText() const { return text->GetText(); }
    void SetFont(Font* value) { text->SetFont(value); }
    Font* GetFont() const { return text->GetFont(); }
    void SetStyle(TextStyle* value) { text->SetStyle(value); }
    TextStyle* GetStyle() const { return text->GetStyle(); }
    // The text's alignment in the box (ALIGN_NEAR, ALIGN_FAR, ALIGN_CENTER ...).
    void SetHorizontalAlignment(int alignment) { text->SetHorizontalParentAlignment(alignment); }
    int GetHorizontalAlignment() const { return text->GetHorizontalParentAlignment(); }
    void SetVerticalAlignment(int alignment) { text->SetVerticalParentAlignment(alignment); }
    int GetVerticalAlignment() const { return text->GetVerticalParentAlignment(); }

    // The box takes the text's size, width or height.
    using Layer::SetOptimalSize;
    void SetOptimalSize() { SetSize(text->GetWidth(), text->GetHeight()); }
    void SetOptimalWidth() { SetWidth(text->GetWidth()); }
    void SetOptimalHeight() { SetHeight(text->GetHeight()); }
    double GetOptimalHeight(double) override { return text->GetHeight(); }
    Size* GetOptimalSize(double, double) override { return new Size(text->GetWidth(), text->GetHeight()); }

    StyledText* GetStyledText() const { return text; }

private:
    Ptr<StyledText> text;
};

}  // namespace Kiv
