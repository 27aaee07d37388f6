/*
 * Lines up children along one axis, vertical or horizontal, and aligns each of them across the
 * other. LayoutPass measures every child with ChildAlong, optionally shares the free space out by
 * the indent factors, and then sets the bounds through PlaceChild. MeasureAlong makes the same sum
 * without moving anything, so the two must count extents and margins alike. A resize from outside
 * triggers a distributing pass, while SetOwnSize suppresses it.
 */
#include "KIV_HorzVertLayoutBase.h"

#include <vector>

namespace Kiv {

namespace {

// A negative margin is a fraction of the parent's extent, as for layers aligned by the tree.
double ResolveMargin(double margin, double extent) {
    // A margin of -0.1 in an extent of 200 becomes 20.
    return margin < 0 ? -margin * extent : margin;
}

}  // namespace

HorzVertLayoutBase::HorzVertLayoutBase(Visual* owner, bool vertical) : Layer(owner), vertical(vertical) {}

// --- Indent factors ---

void HorzVertLayoutBase::SetIndentFactors(double f) {
    KIV_ASSERT(f >= 0);
    if (!indentFactors) indentFactors = new Array<double>();
    // There is one factor for the gap before each child and one for the gap after the last, so
    // three children need four. A longer array is not cut down.
    if (indentFactors->GetCount() < GetLayerCount() + 1) indentFactors->SetSize(GetLayerCount() + 1);
    for (int i = 0; i < indentFactors->GetCount(); ++i)
        indentFactors->SetAt(i, f);
}

void HorzVertLayoutBase::SetIndentFactor(int index, double f) {
    KIV_ASSERT(f >= 0);
    KIV_ASSERT(index >= 0);
    if (!indentFactors) indentFactors = new Array<double>();
    if (indentFactors->GetCount() <= index) indentFactors->SetSize(index + 1);
    indentFactors->SetAt(index, f);
}

void HorzVertLayoutBase::SetIndentFactorBefore(Layer* child, double f) {
    SetIndentFactor(ChildIndex(child), f);
}

void HorzVertLayoutBase::SetIndentFactorAfter(Layer* child, double f) {
    // The gap after a child is the gap before the next one. Factors belong to positions, so they
    // do not follow a child whose index changes.
    SetIndentFactor(ChildIndex(child) + 1, f);
}

int HorzVertLayoutBase::ChildIndex(Layer* child) {
    KIV_ASSERT(child != nullptr && child->GetParent() == this);
    for (int i = 0; i < GetLayerCount(); ++i) {
        if (GetLayerAt(i) == child) return i;
    }
    KIV_ASSERT(false);
    return -1;
}

double HorzVertLayoutBase::FactorSum(int childCount) {
    double sum = 0;
    // Index childCount is the gap after the last child and counts too; factors beyond it are
    // ignored.
    int last = std::min(childCount, indentFactors->GetCount() - 1);
    for (int i = 0; i <= last; ++i)
        sum += indentFactors->GetAt(i);
    return sum;
}

// --- Layout ---

void HorzVertLayoutBase::UpdateLayout() {
    LayoutPass(vertical ? GetWidth() : GetHeight(), true);
}

void HorzVertLayoutBase::OnSize() {
    if (!sizingItself) UpdateLayout();
}

void HorzVertLayoutBase::SetOwnSize(double w, double h) {
    // The flag stops OnSize from starting a distributing pass over children that the caller has
    // already placed.
    sizingItself = true;
    SetSize(w, h);
    sizingItself = false;
}

int HorzVertLayoutBase::AcrossAlignment(Layer* child) {
    int alignment = vertical ? child->GetHorizontalParentAlignment() : child->GetVerticalParentAlignment();
    KIV_ASSERT((alignment >= ALIGN_NEAR && alignment <= ALIGN_STRETCH) || alignment == ALIGN_NONE);
    return alignment;
}

HorzVertLayoutBase::Span HorzVertLayoutBase::AcrossMargins(Layer* child, double across) {
    if (vertical)
        return {ResolveMargin(child->GetLeftMargin(), across),
                ResolveMargin(child->GetRightMargin(), across)};
    return {ResolveMargin(child->GetTopMargin(), across), ResolveMargin(child->GetBottomMargin(), across)};
}

HorzVertLayoutBase::Span HorzVertLayoutBase::AlongMargins(Layer* child) {
    if (vertical) {
        return {ResolveMargin(child->GetTopMargin(), GetHeight()),
                ResolveMargin(child->GetBottomMargin(), GetHeight())};
    }
    return {ResolveMargin(child->GetLeftMargin(), GetWidth()),
            ResolveMargin(child->GetRightMargin(), GetWidth())};
}

double HorzVertLayoutBase::ChildAlong(Layer* child, double across) {
    int alignment = AcrossAlignment(child);
    // Children aligned near, far or centred keep their own extent. Stretched and unaligned ones
    // are asked for the best extent in the room left: 300 across with margins of 10 and 20 leaves
    // 270, the same size PlaceChild gives them.
    if (alignment != ALIGN_STRETCH && alignment != ALIGN_NONE)
        return vertical ? child->GetHeight() : child->GetWidth();
    Span margins = AcrossMargins(child, across);
    double room = across - margins.nearMargin - margins.farMargin;
    return vertical ? child->GetOptimalHeight(room) : child->GetOptimalWidth(room);
}

void HorzVertLayoutBase::PlaceChild(Layer* child, double across, double along, double extent) {
    Span margins = AcrossMargins(child, across);
    double size = vertical ? child->GetWidth() : child->GetHeight();
    double start = margins.nearMargin;
    switch (AcrossAlignment(child)) {
        case ALIGN_FAR:
            // With 300 across, a size of 80 and a far margin of 20, the child starts at 200.
            // Centring below ignores the margins.
            start = across - size - margins.farMargin;
            break;
        case ALIGN_CENTER:
            start = (across - size) * 0.5;
            break;
        case ALIGN_STRETCH:
        case ALIGN_NONE:
            size = across - margins.nearMargin - margins.farMargin;
            break;
        default:
            break;
    }
    if (vertical) {
        child->SetBounds(start, along, size, extent);
    } else {
        child->SetBounds(along, start, extent, size);
    }
}

double HorzVertLayoutBase::MeasureAlong(double across) {
    double used = 0;
    for (int i = 0; i < GetLayerCount(); ++i) {
        Layer* child = GetLayerAt(i);
        Span margins = AlongMargins(child);
        used += margins.nearMargin + ChildAlong(child, across) + margins.farMargin;
    }
    return used;
}

double HorzVertLayoutBase::LayoutPass(double across, bool distribute) {
    // The pass works on a copy of the child list, so each measured extent still matches its child
    // if the layers change while they are being measured or moved.
    Ptr<Array<Layer*>> children = new Array<Layer*>();
    for (int i = 0; i < GetLayerCount(); ++i)
        children->Add(GetLayerAt(i));
    const int count = children->GetCount();
    std::vector<double> extents(count);
    double used = 0;
    for (int i = 0; i < count; ++i) {
        extents[i] = ChildAlong(children->GetAt(i), across);
        Span margins = AlongMargins(children->GetAt(i));
        used += margins.nearMargin + extents[i] + margins.farMargin;
    }
    // Factors that add up to nothing share nothing out (rather than dividing by zero).
    double free = 0;
    double sum = 0;
    bool share = distribute && indentFactors;
    if (share) {
        free = (vertical ? GetHeight() : GetWidth()) - used;
        sum = FactorSum(count);
        // When the children need more than there is, nothing is shared out and they are packed
        // from the start, running past the end.
        share = free >= 0 && sum > 0;
    }
    double position = 0;
    for (int i = 0; i < count; ++i) {
        Layer* child = children->GetAt(i);
        // With 80 free and factors 0, 1, 1, 2 for three children, the first child is not shifted,
        // the second and third each gain 20, and the last 40 stay empty after the third.
        if (share && i < indentFactors->GetCount()) position += free * indentFactors->GetAt(i) / sum;
        Span margins = AlongMargins(child);
        PlaceChild(child, across, position + margins.nearMargin, extents[i]);
        position += margins.nearMargin + extents[i] + margins.farMargin;
    }
    // The gap after the last child is not included. Without distribution this is exactly the
    // length used, which SetOptimalSize takes as the layout's own.
    return position;
}

}  // namespace Kiv
