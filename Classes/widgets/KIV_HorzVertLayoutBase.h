// The common core of the stacking layouts: children stacked along one axis, each placed across it by its own
// parent alignment and margins, with the free space along the axis shared out between the gaps by indent
// factors. VertLayout and HorzLayout choose the axis.
#pragma once

#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"

namespace Kiv {

class HorzVertLayoutBase : public Layer {
public:
    bool IsLayoutManager() override { return true; }

    // --- Indent factors: entry i is the share of the free space before child i, entry n the share after
    // the last of n children ---
    // Every entry f, the list at least one longer than the number of children.
    void SetIndentFactors(double f);
    // One entry; the list grows with zero entries when needed.
    void SetIndentFactor(int index, double f);
    // The gap before, or after, a child of this layout.
    void SetIndentFactorBefore(Layer* child, double f);
    void SetIndentFactorAfter(Layer* child, double f);
    // Null until a factor is set.
    Array<double>* GetIndentFactors() const { return indentFactors; }

    // Runs the pass at the layout's own size, sharing out the free space.
    void UpdateLayout();
    void OnSize() override;

protected:
    HorzVertLayoutBase(Visual* owner, bool vertical);

    // Places the children for the given extent across the stacking axis and answers the extent used
    // along it, without the share after the last child.
    double LayoutPass(double across, bool distribute);
    // The extent along the stacking axis the children need at that extent across; moves nothing.
    double MeasureAlong(double across);
    // Sets the size without laying out again from OnSize.
    void SetOwnSize(double w, double h);

private:
    struct Span {
        double nearMargin;
        double farMargin;
    };
    Span AcrossMargins(Layer* child, double across);
    Span AlongMargins(Layer* child);
    // The child's extent along the axis: its optimal one for the room across when it stretches (or has no
    // alignment) across, otherwise its current one.
    double ChildAlong(Layer* child, double across);
    void PlaceChild(Layer* child, double across, double along, double extent);
    int AcrossAlignment(Layer* child);
    double FactorSum(int childCount);
    int ChildIndex(Layer* child);

    bool vertical;
    bool sizingItself = false;
    Ptr<Array<double>> indentFactors;
};

}  // namespace Kiv
