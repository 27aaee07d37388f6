/*
 * Turns the kernel's drawing calls into commands of the engine's painter node, narrowing
 * coordinates to float and colours to four bytes. The node is made in the constructor and owned by
 * the base class, so the painter pointer stays valid as long as the layer.
 */
#include "KIV_PDPainterLayerImpl.h"

#include <algorithm>

namespace Kiv {

namespace {

// Clamps before narrowing, because a plain cast would wrap: 300 would become 44 instead of 255.
std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A null colour is left out: fully clear.
vorra::Rgba ToEngine(Color* color) {
    if (!color) return vorra::Rgba{0, 0, 0, 0};
    return vorra::Rgba{Channel(color->GetR()), Channel(color->GetG()), Channel(color->GetB()),
                       Channel(color->GetA())};
}

}  // namespace

PDPainterLayerImpl::PDPainterLayerImpl()
    : PDLayerImpl(std::make_unique<vorra::PainterNode>()),
      painter(static_cast<vorra::PainterNode*>(GetNode())) {}

void PDPainterLayerImpl::DrawLine(double x1, double y1, double x2, double y2, Color* color, double width) {
    painter->Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                  static_cast<float>(y2), ToEngine(color), static_cast<float>(width));
}

void PDPainterLayerImpl::DrawRect(double left, double top, double width, double height, Color* fill,
                                  Color* frame, double lineWidth) {
    painter->Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                  static_cast<float>(height), ToEngine(fill), ToEngine(frame), static_cast<float>(lineWidth));
}

// The corners are copied out, so the node keeps no link to the caller's points. A null fill leaves
// just the outline, and a null outline just the fill.
void PDPainterLayerImpl::DrawPolygon(Array<Point*>* points, Color* fill, Color* outline, double lineWidth) {
    std::vector<SDL_FPoint> corners;
    for (Point* point : *points)
        corners.push_back(SDL_FPoint{static_cast<float>(point->GetX()), static_cast<float>(point->GetY())});
    painter->Polygon(std::move(corners), ToEngine(fill), ToEngine(outline), static_cast<float>(lineWidth));
}

}  // namespace Kiv
