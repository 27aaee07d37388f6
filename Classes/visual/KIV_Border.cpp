/*
 * Draws a frame from four backend rectangles that are added to the layer's own backend layer.
 * LayoutSides places them from the layer's size and the line widths, and runs again when either
 * changes. Colour is passed straight to the four sides and needs no new layout.
 */
#include "KIV_Border.h"

#include "KIV_Device.h"
#include "KIV_Window.h"

namespace Kiv {

Border::Border(Visual* owner) : Layer(owner), color(new Color(0, 0, 0)) {
    PDWindow* backend = GetReferredWindow()->GetPDWindow();
    leftSide = backend->CreateRectLayer();
    topSide = backend->CreateRectLayer();
    rightSide = backend->CreateRectLayer();
    bottomSide = backend->CreateRectLayer();
    for (PDRectLayer* side : {leftSide.Get(), topSide.Get(), rightSide.Get(), bottomSide.Get()}) {
        side->SetColor(color);
        GetPDLayer()->AddLayer(side, 0);
    }
}

Border* Border::Create(Visual* owner, double lineWidth, Color* color) {
    Border* border = new Border(owner);
    border->SetLineWidth(lineWidth);
    border->SetColor(color);
    return border;
}

void Border::SetLineWidth(double left, double top, double right, double bottom) {
    // A new border already has widths of 1, so Create with a width of 1 returns here and the sides
    // are placed when the layer's size changes.
    if (left == leftWidth && top == topWidth && right == rightWidth && bottom == bottomWidth) return;
    leftWidth = left;
    topWidth = top;
    rightWidth = right;
    bottomWidth = bottom;
    LayoutSides();
    Device::RedrawNeeded(GetFPSClass());
}

void Border::SetColor(Color* newColor) {
    KIV_ASSERT(newColor != nullptr);
    if (newColor->Equals(color)) return;
    color = newColor;
    for (PDRectLayer* side : {leftSide.Get(), topSide.Get(), rightSide.Get(), bottomSide.Get()})
        side->SetColor(newColor);
    Device::RedrawNeeded(GetFPSClass());
}

// In a layer 100 wide with a right width of 3, the right side starts at 97, so the frame stays
// inside the box.
void Border::LayoutSides() {
    const double width = GetWidth();
    const double height = GetHeight();
    leftSide->SetBounds(0, 0, leftWidth, height);
    rightSide->SetBounds(width - rightWidth, 0, rightWidth, height);
    topSide->SetBounds(0, 0, width, topWidth);
    bottomSide->SetBounds(0, height - bottomWidth, width, bottomWidth);
}

}  // namespace Kiv
