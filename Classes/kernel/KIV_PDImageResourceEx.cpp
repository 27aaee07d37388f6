/*
 * Builds the two kinds of extended resource: sheet items, complete after construction, and
 * composites, filled step by step. For a composite, SetPart comes first and ComputeCompositeSize
 * after it, because the size is summed from the parts present at that moment.
 */
#include "KIV_PDImageResourceEx.h"

#include <climits>

namespace Kiv {

PDImageResourceEx::PDImageResourceEx(Str* pageName, Str* itemName, int itemX, int itemY, int width,
                                     int height, PDPageCell* cell)
    : PDImageResource(Str::Concat(pageName, Str::Create("@"), itemName), itemName, width, height),
      page(pageName),
      x(itemX),
      y(itemY),
      pageCell(cell) {}

PDImageResourceEx::PDImageResourceEx(Str* displayName, Str* compositeKey)
    : PDImageResource(displayName, displayName, 0, 0),
      parts(new Array<PDImageResource*>()),
      key(compositeKey) {
    // Gives all nine slots a place up front, so SetPart can store by index in any order.
    parts->SetSize(PART_COUNT);
}

void PDImageResourceEx::SetPart(int index, PDImageResource* part, bool isRotated) {
    parts->SetAt(index, part);
    rotated[index] = isRotated;
}

int PDImageResourceEx::GetPlacedWidth(int index) const {
    PDImageResource* part = GetPart(index);
    if (!part) return 0;
    // A rotated part of 10 x 20 takes up 20 x 10.
    return rotated[index] ? part->GetHeight() : part->GetWidth();
}

int PDImageResourceEx::GetPlacedHeight(int index) const {
    PDImageResource* part = GetPart(index);
    if (!part) return 0;
    return rotated[index] ? part->GetWidth() : part->GetHeight();
}

void PDImageResourceEx::ComputeCompositeSize() {
    PDImageResource* centre = GetPart(CENTRE_PART);
    KIV_ASSERT(centre != nullptr);
    // Summed wide: parts too large for one picture are a fault of the resources, not a wrapped size.
    long long width = 0LL + GetPlacedWidth(3) + centre->GetWidth() + GetPlacedWidth(5);
    long long height = 0LL + GetPlacedHeight(1) + centre->GetHeight() + GetPlacedHeight(7);
    KIV_ASSERT(width <= INT_MAX && height <= INT_MAX);
    SetSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace Kiv
