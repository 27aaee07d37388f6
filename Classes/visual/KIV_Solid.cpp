/*
 * Backs a layer with a rectangle backend of one colour. The factories build it black and recolour
 * it through SetColor, which keeps the stored colour and the backend's in step.
 */
#include "KIV_Solid.h"

#include "KIV_Border.h"
#include "KIV_Device.h"
#include "KIV_Window.h"

namespace Kiv {

Solid::Solid(Visual* owner) : color(new Color(0, 0, 0)) {
    Window* ownerWindow = owner->GetReferredWindow();
    rectLayer = ownerWindow->GetPDWindow()->CreateRectLayer();
    rectLayer->SetColor(color);
    Initialize(ownerWindow, rectLayer);
}

Solid* Solid::Create(Visual* owner, Color* color) {
    Solid* solid = new Solid(owner);
    solid->SetColor(color);
    return solid;
}

Solid* Solid::CreateWithBorder(Visual* owner, Color* fill, Color* frame, double lineWidth) {
    Solid* solid = Create(owner, fill);
    Ptr<Border> border = Border::Create(solid, lineWidth, frame);
    border->SetParentAlignment(ALIGN_STRETCH);
    solid->AddLayer(border, 0);
    return solid;
}

void Solid::SetColor(Color* newColor) {
    KIV_ASSERT(newColor != nullptr);
    // Colours are compared by value, so an equal colour in another object is ignored and GetColor
    // goes on returning the earlier object.
    if (newColor->Equals(color)) return;
    color = newColor;
    rectLayer->SetColor(newColor);
    Device::RedrawNeeded(GetFPSClass());
}

}  // namespace Kiv
