/*
 * Passes drawing commands on to a painter layer obtained from the drawing window of the owner's
 * window. The commands go straight to that layer, and each one that is recorded also requests a
 * redraw in this layer's FPS class.
 */
#include "KIV_Painter.h"

#include <cmath>

#include "KIV_Device.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_Window.h"

namespace Kiv {

Painter::Painter(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    painterLayer = PDDrawingWindow::Of(ownerWindow)->CreatePainterLayer();
    Initialize(ownerWindow, painterLayer);
}

void Painter::Clear() {
    painterLayer->Clear();
    Device::RedrawNeeded(GetFPSClass());
}

void Painter::DrawLine(double x1, double y1, double x2, double y2, Color* color, double width) {
    painterLayer->DrawLine(x1, y1, x2, y2, color, width);
    Device::RedrawNeeded(GetFPSClass());
}

void Painter::DrawDottedLine(double x1, double y1, double x2, double y2, Color* color, double width,
                             double dash, double gap) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // A zero length would divide by zero below. A positive dash and a gap of at least 0 make each
    // step positive, so the loop ends.
    if (length <= 0 || dash <= 0 || gap < 0) return;
    const double dx = (x2 - x1) / length;
    const double dy = (y2 - y1) / length;
    for (double start = 0; start < length; start += dash + gap) {
        // The last dash is cut at the end point: length 25, dash 6 and gap 4 give 0-6, 10-16 and
        // 20-25.
        const double end = std::min(start + dash, length);
        painterLayer->DrawLine(x1 + dx * start, y1 + dy * start, x1 + dx * end, y1 + dy * end, color, width);
    }
    Device::RedrawNeeded(GetFPSClass());
}

void Painter::DrawRect(double left, double top, double width, double height, Color* fill, Color* frame,
                       double lineWidth) {
    painterLayer->DrawRect(left, top, width, height, fill, frame, lineWidth);
    Device::RedrawNeeded(GetFPSClass());
}

}  // namespace Kiv
