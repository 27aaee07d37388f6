// Placing layers in code: one layer in a box or on a point, scaled or turned about a point; two siblings
// sharing a span; a run of siblings in a line, a column or flowed into lines like words on a page; and
// wrapping a layer in a larger one. Every placement ends in the layer's SetBounds, so parent alignment,
// suspension and redraw requests apply as usual. All values are pixels in the parent's coordinates.
#pragma once

#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_Point.h"

namespace Kiv {

class Placement {
public:
    Placement() = delete;

    // Alignment types within a box are the layer's (Layer::ALIGN_NEAR, _FAR, _CENTER, _STRETCH, _NONE).
    // AlignPage takes NEAR, FAR and CENTER, and two justified types in which the negative gaps share the
    // free space as weights; the second also puts one unit before the first layer and one after the last.
    static constexpr int JUSTIFY = 3;
    static constexpr int JUSTIFY_AROUND = 4;

    // --- One layer ---
    // Within the box from (x1, y1) to (x2, y2) by an alignment type per direction.
    static void Align(Layer* layer, double x1, double y1, double x2, double y2, int hType, int vType);
    static void AlignHorz(Layer* layer, double x1, double x2, int type);
    static void AlignVert(Layer* layer, double y1, double y2, int type);
    static void CenterHorz(Layer* layer, double x1, double x2);
    static void CenterVert(Layer* layer, double y1, double y2);
    // The layer's centre on a coordinate, or on another layer's centre (both in the same parent).
    static void CenterHorz(Layer* layer, double x);
    static void CenterVert(Layer* layer, double y);
    static void Center(Layer* layer, double x, double y);
    static void CenterHorz(Layer* layer, Layer* other);
    static void CenterVert(Layer* layer, Layer* other);
    static void Center(Layer* layer, Layer* other);
    // Width and height times factor about the centre.
    static void Scale(Layer* layer, double factor);
    // Rotation r (radians, clockwise on screen), and the layer moved so that its local point (px, py),
    // turned by r about the layer's centre, lands on (x, y) of the parent.
    static void SetRotation(Layer* layer, double r, double x, double y, double px, double py);
    // Where the local point (px, py), turned by the layer's rotation about its centre, is in the parent.
    static Point* GetRotatedPoint(Layer* layer, double px, double py);

    // --- Siblings (all in one parent) ---
    // The two side by side within [x1, x2], the free space divided by the three weights; with no weight or
    // no room the pair is centred without a gap.
    static void CenterHorz(Layer* layer, Layer* other, double x1, double x2, double wLeft, double wMiddle,
                           double wRight);
    static void CenterVert(Layer* layer, Layer* other, double y1, double y2, double wTop, double wMiddle,
                           double wBottom);
    // Every child of parent from first to last (child order) takes the largest width among them.
    static void MakeOrderedLayersSameWidth(Layer* parent, Layer* first, Layer* last);
    // Appends the children of parent from first to last to out.
    static void GetLayers(Layer* parent, Layer* first, Layer* last, Array<Layer*>* out);
    // Flows the children of parent from first to last into lines of at most width, from top down (or
    // ending at top when fromTop is false). A gap below 0 is a weight for justified lines; minGap is then
    // the gap that decides the line breaks (a minGap below 0 takes gap).
    static void AlignPage(Layer* parent, Layer* first, Layer* last, double left, double width, double top,
                          bool fromTop, int type, double minGap, double gap, double lineSpacing);
    // The same on an explicit list, with one gap (and optionally one minimum gap) after each layer but
    // the last.
    static void AlignPage(Array<Layer*>* layers, Array<double>* minGaps, Array<double>* gaps, double left,
                          double width, double top, bool fromTop, int type, double lineSpacing);
    // Places the non-null layers in a row from start with gap between them and answers the coordinate
    // reached; a negative gap runs leftwards (right edges) with |gap| between. Only x is set.
    static double MakeLine(double start, double gap, Layer* a, Layer* b, Layer* c = nullptr,
                           Layer* d = nullptr);
    // The same downwards (upwards for a negative gap); only y is set.
    static double MakeColumn(double start, double gap, Layer* a, Layer* b, Layer* c = nullptr,
                             Layer* d = nullptr);

    // --- Wrappers ---
    // A new plain layer with room for the margins around the layer, which becomes its child (z 0) at
    // (left, top). The layer must have no parent.
    static Layer* CreateWrapper(Layer* layer, double left, double top, double right, double bottom);
    static Layer* CreateWrapper(Layer* layer, double margin) {
        return CreateWrapper(layer, margin, margin, margin, margin);
    }
    // The layer leaves its parent for wrapper, at (h, v); wrapper takes the size with those margins.
    static void SetWrapper(Layer* layer, Layer* wrapper, double h, double v);
    static void SetWrapper(Layer* layer, Layer* wrapper, double margin) {
        SetWrapper(layer, wrapper, margin, margin);
    }

private:
    static void CheckGaps(int count, Array<double>* minGaps, Array<double>* gaps);
    static double BreakGap(int index, Array<double>* minGaps, Array<double>* gaps);
    static void AlignLine(Array<Layer*>* layers, Array<double>* gaps, int first, int count, double lineWidths,
                          double left, double width, int type);
    static double Span(Layer* layer, bool horizontal);
    static double Place(double start, double gap, Layer* const* layers, int count, bool horizontal);
    static void CenterPair(Layer* layer, Layer* other, double from, double to, double wNear, double wMiddle,
                           double wFar, bool horizontal);
    static int IndexOfChild(Layer* parent, Layer* child);
};

}  // namespace Kiv
