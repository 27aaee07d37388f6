/*
 * Computes edges from the current sizes of layers and hands them to the layers' setters, so sizes
 * must be final before a layer is placed. No state is kept between calls. The box, centre and pair
 * methods each reduce to one subtraction and a halved or weighted remainder. Page flow runs in
 * stages: the child-range overload of AlignPage collects the layers and fills uniform gap arrays,
 * the list overload breaks lines and stacks them, and AlignLine spreads each line horizontally.
 * Wrong arguments are caught by KIV_ASSERT.
 */
#include "KIV_Placement.h"

#include <algorithm>
#include <cmath>

namespace Kiv {

// --- One layer ---

void Placement::Align(Layer* layer, double x1, double y1, double x2, double y2, int hType, int vType) {
    AlignHorz(layer, x1, x2, hType);
    AlignVert(layer, y1, y2, vType);
}

void Placement::AlignHorz(Layer* layer, double x1, double x2, int type) {
    switch (type) {
        case Layer::ALIGN_NEAR:
            layer->SetLeftLocation(x1);
            return;
        case Layer::ALIGN_FAR:
            layer->SetLeftLocation(x2 - layer->GetWidth());
            return;
        case Layer::ALIGN_CENTER:
            CenterHorz(layer, x1, x2);
            return;
        case Layer::ALIGN_STRETCH:
            // Stretching replaces left and width together; the current top and height are passed
            // back so that the other direction stays as it is.
            layer->SetBounds(x1, layer->GetTop(), x2 - x1, layer->GetHeight());
            return;
        case Layer::ALIGN_NONE:
            return;
        default:
            KIV_ASSERT(false);
    }
}

void Placement::AlignVert(Layer* layer, double y1, double y2, int type) {
    switch (type) {
        case Layer::ALIGN_NEAR:
            layer->SetTopLocation(y1);
            return;
        case Layer::ALIGN_FAR:
            layer->SetTopLocation(y2 - layer->GetHeight());
            return;
        case Layer::ALIGN_CENTER:
            CenterVert(layer, y1, y2);
            return;
        case Layer::ALIGN_STRETCH:
            layer->SetBounds(layer->GetLeft(), y1, layer->GetWidth(), y2 - y1);
            return;
        case Layer::ALIGN_NONE:
            return;
        default:
            KIV_ASSERT(false);
    }
}

void Placement::CenterHorz(Layer* layer, double x1, double x2) {
    // A layer larger than the box sticks out equally on both sides: width 60 in 10 to 50 gives 10
    // + (40 - 60) / 2 = 0, so it covers 0 to 60.
    layer->SetLeftLocation(x1 + (x2 - x1 - layer->GetWidth()) / 2);
}

void Placement::CenterVert(Layer* layer, double y1, double y2) {
    layer->SetTopLocation(y1 + (y2 - y1 - layer->GetHeight()) / 2);
}

void Placement::CenterHorz(Layer* layer, double x) {
    layer->SetLeftLocation(x - layer->GetWidth() / 2);
}

void Placement::CenterVert(Layer* layer, double y) {
    layer->SetTopLocation(y - layer->GetHeight() / 2);
}

void Placement::Center(Layer* layer, double x, double y) {
    layer->SetLocation(x - layer->GetWidth() / 2, y - layer->GetHeight() / 2);
}

void Placement::CenterHorz(Layer* layer, Layer* other) {
    CenterHorz(layer, other->GetCenterX());
}

void Placement::CenterVert(Layer* layer, Layer* other) {
    CenterVert(layer, other->GetCenterY());
}

void Placement::Center(Layer* layer, Layer* other) {
    Center(layer, other->GetCenterX(), other->GetCenterY());
}

void Placement::Scale(Layer* layer, double factor) {
    if (factor == 1) return;
    double w = layer->GetWidth() * factor;
    double h = layer->GetHeight() * factor;
    // The centre is read before the new bounds apply. Left 10, width 40 and factor 2 give centre
    // 30, width 80 and left -10.
    layer->SetBounds(layer->GetCenterX() - w / 2, layer->GetCenterY() - h / 2, w, h);
}

namespace {

// A plain pair: objects (Point among them) live on the heap only.
struct Turned {
    double x;
    double y;
};

// The local point turned by angle about the layer's centre, in the layer's own coordinates.
Turned TurnedAboutCentre(Layer* layer, double angle, double px, double py) {
    double cx = layer->GetWidth() / 2;
    double cy = layer->GetHeight() / 2;
    // Distance and angle from the centre; adding to the angle turns the point. With y pointing
    // down, a positive angle is clockwise on screen. The centre itself has distance 0 and stays
    // put.
    double d = std::hypot(px - cx, py - cy);
    double a = std::atan2(py - cy, px - cx) + angle;
    return Turned{cx + d * std::cos(a), cy + d * std::sin(a)};
}

}  // namespace

void Placement::SetRotation(Layer* layer, double r, double x, double y, double px, double py) {
    layer->SetRotation(r);
    // The turned point is still local, so subtracting it from the target gives the location. For a
    // 20 by 20 layer, the point (20, 10) turned by a quarter becomes (10, 20); to land on (50, 50)
    // the layer goes to (40, 30).
    Turned q = TurnedAboutCentre(layer, r, px, py);
    layer->SetLocation(x - q.x, y - q.y);
}

Point* Placement::GetRotatedPoint(Layer* layer, double px, double py) {
    // The same turn as in SetRotation, but with the layer's present rotation, and added to its
    // location instead of subtracted from a target.
    Turned q = TurnedAboutCentre(layer, layer->GetRotation(), px, py);
    return new Point(layer->GetLeft() + q.x, layer->GetTop() + q.y);
}

// --- Siblings ---

double Placement::Span(Layer* layer, bool horizontal) {
    return horizontal ? layer->GetWidth() : layer->GetHeight();
}

void Placement::CenterPair(Layer* layer, Layer* other, double from, double to, double wNear, double wMiddle,
                           double wFar, bool horizontal) {
    // Both edges are computed in one coordinate system, which holds only for layers of the same
    // parent.
    KIV_ASSERT(layer->GetParent() == other->GetParent());
    double size = Span(layer, horizontal);
    double otherSize = Span(other, horizontal);
    // Clamped at 0 so that a pair too large for the span gets no negative gaps, which would make
    // the two overlap.
    double free = std::max(0.0, to - from - size - otherSize);
    double total = wNear + wMiddle + wFar;
    double gNear = total > 0 ? free * wNear / total : 0.0;
    double gMiddle = total > 0 ? free * wMiddle / total : 0.0;
    double gFar = total > 0 ? free * wFar / total : 0.0;
    // Centres the gaps and both sizes as one block, then skips the near gap. Span 0 to 100, sizes
    // 20 and 30 and weights 1, 3, 1 leave 50 free: gaps 10, 30, 10, the first layer at 10 and the
    // other at 60. With all weights 0 the pair touches, starting at 25.
    double start = (from + to - gNear - gMiddle - gFar - size - otherSize) / 2 + gNear;
    if (horizontal) {
        layer->SetLeftLocation(start);
        other->SetLeftLocation(start + size + gMiddle);
    } else {
        layer->SetTopLocation(start);
        other->SetTopLocation(start + size + gMiddle);
    }
}

void Placement::CenterHorz(Layer* layer, Layer* other, double x1, double x2, double wLeft, double wMiddle,
                           double wRight) {
    CenterPair(layer, other, x1, x2, wLeft, wMiddle, wRight, true);
}

void Placement::CenterVert(Layer* layer, Layer* other, double y1, double y2, double wTop, double wMiddle,
                           double wBottom) {
    CenterPair(layer, other, y1, y2, wTop, wMiddle, wBottom, false);
}

int Placement::IndexOfChild(Layer* parent, Layer* child) {
    for (int i = 0; i < parent->GetLayerCount(); ++i) {
        if (parent->GetLayerAt(i) == child) return i;
    }
    // GetLayers relies on this value to detect a layer that is not a child of the parent.
    return -1;
}

void Placement::GetLayers(Layer* parent, Layer* first, Layer* last, Array<Layer*>* out) {
    int from = IndexOfChild(parent, first);
    int to = IndexOfChild(parent, last);
    KIV_ASSERT(from >= 0);
    KIV_ASSERT(to >= 0);
    // The order of the two ends matters; the same layer for both is allowed and yields a run of
    // one.
    KIV_ASSERT(to >= from);
    for (int i = from; i <= to; ++i)
        out->Add(parent->GetLayerAt(i));
}

void Placement::MakeOrderedLayersSameWidth(Layer* parent, Layer* first, Layer* last) {
    Ptr<Array<Layer*>> run = new Array<Layer*>();
    GetLayers(parent, first, last, run);
    double widest = 0.0;
    // The whole run is measured before a width changes, so the result does not depend on the order
    // of the layers.
    for (Layer* layer : *run)
        widest = std::max(widest, layer->GetWidth());
    for (Layer* layer : *run)
        layer->SetWidth(widest);
}

double Placement::Place(double start, double gap, Layer* const* layers, int count, bool horizontal) {
    double p = start;
    bool placed = false;
    for (int i = 0; i < count; ++i) {
        Layer* layer = layers[i];
        if (!layer) continue;
        // The gap goes in only before a second or later placed layer, so a null entry leaves no
        // double gap.
        if (placed) p += gap;
        placed = true;
        double size = Span(layer, horizontal);
        // The sign of the gap gives the direction, and p is the edge already reached. Start 0, gap
        // 5 and sizes 10 and 20 give edges 0 and 15 and the answer 35. Start 100 with gap -5 gives
        // edges 90 and 65 and the answer 65. Without a layer the answer is start.
        double edge = gap >= 0 ? p : p - size;
        if (horizontal) {
            layer->SetLeftLocation(edge);
        } else {
            layer->SetTopLocation(edge);
        }
        p += gap >= 0 ? size : -size;
    }
    return p;
}

double Placement::MakeLine(double start, double gap, Layer* a, Layer* b, Layer* c, Layer* d) {
    Layer* const layers[] = {a, b, c, d};
    return Place(start, gap, layers, 4, true);
}

double Placement::MakeColumn(double start, double gap, Layer* a, Layer* b, Layer* c, Layer* d) {
    Layer* const layers[] = {a, b, c, d};
    return Place(start, gap, layers, 4, false);
}

// --- Flowing a page ---

void Placement::AlignPage(Layer* parent, Layer* first, Layer* last, double left, double width, double top,
                          bool fromTop, int type, double minGap, double gap, double lineSpacing) {
    if (minGap < 0) {
        // A weight has no width of its own, so it cannot stand in for the minimum.
        KIV_ASSERT(gap >= 0);
        minGap = gap;
    }
    Ptr<Array<Layer*>> layers = new Array<Layer*>();
    GetLayers(parent, first, last, layers);
    int gapCount = layers->GetCount() - 1;
    Ptr<Array<double>> minGaps = new Array<double>();
    Ptr<Array<double>> gaps = new Array<double>();
    minGaps->Add(minGap, gapCount);
    gaps->Add(gap, gapCount);
    AlignPage(layers, minGaps, gaps, left, width, top, fromTop, type, lineSpacing);
}

void Placement::CheckGaps(int count, Array<double>* minGaps, Array<double>* gaps) {
    KIV_ASSERT(gaps->GetCount() == std::max(0, count - 1));
    if (!minGaps) return;
    KIV_ASSERT(minGaps->GetCount() == gaps->GetCount());
    for (int i = 0; i < gaps->GetCount(); ++i) {
        KIV_ASSERT(minGaps->GetAt(i) >= 0);
        // A fixed gap must equal its minimum, so that line breaking and AlignLine reckon with the
        // same width.
        KIV_ASSERT(gaps->GetAt(i) < 0 || gaps->GetAt(i) == minGaps->GetAt(i));
    }
}

// The room a gap takes when lines are broken: its minimum, or the gap itself when it is no weight.
double Placement::BreakGap(int index, Array<double>* minGaps, Array<double>* gaps) {
    if (minGaps) return minGaps->GetAt(index);
    return std::max(0.0, gaps->GetAt(index));
}

void Placement::AlignPage(Array<Layer*>* layers, Array<double>* minGaps, Array<double>* gaps, double left,
                          double width, double top, bool fromTop, int type, double lineSpacing) {
    KIV_ASSERT(layers != nullptr);
    KIV_ASSERT(gaps != nullptr);
    int n = layers->GetCount();
    CheckGaps(n, minGaps, gaps);
    if (n == 0) return;

    // Lines: how many layers, the tallest, the sum of the widths. A layer never splits and is never
    // dropped: one wider than the page gets a line of its own.
    Ptr<Array<int>> counts = new Array<int>();
    Ptr<Array<double>> heights = new Array<double>();
    Ptr<Array<double>> widths = new Array<double>();
    double running = 0.0;
    for (int i = 0; i < n; ++i) {
        Layer* layer = layers->GetAt(i);
        int line = counts->GetCount() - 1;
        // Here running holds the widths and gaps up to this layer. With width 100, gap 10 and
        // layers of 40, 50 and 30, the second ends exactly at 100 and fits; the third would start
        // at 110 and opens a new line.
        if (line < 0 || running + layer->GetWidth() > width) {
            counts->Add(0);
            heights->Add(0.0);
            widths->Add(0.0);
            running = 0.0;
            ++line;
        }
        counts->SetAt(line, counts->GetAt(line) + 1);
        heights->SetAt(line, std::max(heights->GetAt(line), layer->GetHeight()));
        widths->SetAt(line, widths->GetAt(line) + layer->GetWidth());
        running += layer->GetWidth();
        // The gap is added in advance; if the next layer opens a line, the reset to 0 drops it.
        if (i < n - 1) running += BreakGap(i, minGaps, gaps);
    }
    // Spacing counts only between lines. Heights 20 and 30 with spacing 5 make 55, so a block that
    // must end at 200 starts at 145.
    double blockHeight = lineSpacing * (counts->GetCount() - 1);
    for (double h : *heights)
        blockHeight += h;
    if (!fromTop) top -= blockHeight;

    int first = 0;
    for (int line = 0; line < counts->GetCount(); ++line) {
        int count = counts->GetAt(line);
        double lineHeight = heights->GetAt(line);
        for (int i = first; i < first + count; ++i)
            CenterVert(layers->GetAt(i), top, top + lineHeight);
        AlignLine(layers, gaps, first, count, widths->GetAt(line), left, width, type);
        top += lineHeight + lineSpacing;
        first += count;
    }
}

void Placement::AlignLine(Array<Layer*>* layers, Array<double>* gaps, int first, int count, double lineWidths,
                          double left, double width, int type) {
    // A lone layer has no inner gap to take the free space, so both justified types centre it.
    if (count == 1) {
        AlignHorz(layers->GetAt(first), left, left + width,
                  type == JUSTIFY || type == JUSTIFY_AROUND ? Layer::ALIGN_CENTER : type);
        return;
    }
    int lastGap = first + count - 1;  // the gaps inside the line are first ... lastGap - 1
    double fixedGaps = 0.0;
    double weights = 0.0;
    for (int g = first; g < lastGap; ++g) {
        double gap = gaps->GetAt(g);
        if (gap >= 0) {
            fixedGaps += gap;
        } else {
            weights -= gap;
        }
    }
    // JUSTIFY_AROUND adds one unit at each end, which also keeps the divisor above 0 when the line
    // has no weights.
    double units = weights + (type == JUSTIFY_AROUND ? 2.0 : 0.0);
    double free = width - lineWidths - fixedGaps;
    double x = left;
    switch (type) {
        case Layer::ALIGN_NEAR:
        case Layer::ALIGN_FAR:
        case Layer::ALIGN_CENTER:
            // These types shift the line as a whole. A weight here would have no share to take, as
            // all the free space goes into the shift.
            KIV_ASSERT(weights == 0);  // weights only in justified lines
            if (type == Layer::ALIGN_FAR) x += free;
            if (type == Layer::ALIGN_CENTER) x += free / 2;
            break;
        case JUSTIFY:
            break;
        case JUSTIFY_AROUND:
            // Widths totalling 60 in 100 with two gaps of -1 make 4 units of 10: 10 before the
            // first layer, 10 in each gap and 10 left at the end.
            x += free / units;
            break;
        default:
            KIV_ASSERT(false);
    }
    for (int i = first; i < first + count; ++i) {
        Layer* layer = layers->GetAt(i);
        layer->SetLeftLocation(x);
        x += layer->GetWidth();
        // The gap after the last layer belongs to the line break, and after the last layer of the
        // list there is none to read.
        if (i == lastGap) break;
        double gap = gaps->GetAt(i);
        // Under JUSTIFY, 40 free pixels and gaps of -1 and -3 become 10 and 30.
        x += gap >= 0 ? gap : free * -gap / units;
    }
}

// --- Wrappers ---

Layer* Placement::CreateWrapper(Layer* layer, double left, double top, double right, double bottom) {
    Layer* wrapper = new Layer(layer);
    // Margins of 5 left and right and 3 above and below turn a 40 by 20 layer into a 50 by 26
    // wrapper.
    wrapper->SetSize(left + layer->GetWidth() + right, top + layer->GetHeight() + bottom);
    wrapper->AddLayer(layer, 0);
    layer->SetLocation(left, top);
    return wrapper;
}

void Placement::SetWrapper(Layer* layer, Layer* wrapper, double h, double v) {
    // Holds the layer while it is between parents, until the wrapper takes it in.
    Ptr<Layer> keep = layer;
    layer->RemoveFromParent();
    layer->SetLocation(h, v);
    // Each margin counts twice, since h applies left and right and v above and below.
    wrapper->SetSize(layer->GetWidth() + 2 * h, layer->GetHeight() + 2 * v);
    wrapper->AddLayer(layer, 0);
}

}  // namespace Kiv
