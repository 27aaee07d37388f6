// An image resource that is either an item of an image-list page (page name, position, the page's shared
// cell) or a nine-part composite assembled from registered parts. Made by the kernel's registration.
#pragma once

#include <array>

#include "KIV_Array.h"
#include "KIV_PDImageResource.h"
#include "KIV_PDPageCell.h"

namespace Kiv {

class PDImageResourceEx : public PDImageResource {
public:
    static constexpr int PART_COUNT = 9;
    static constexpr int CENTRE_PART = 4;

    // A sheet item of page at (x, y), sharing the page's cell with the page's other items.
    PDImageResourceEx(Str* page, Str* itemName, int x, int y, int width, int height, PDPageCell* cell);
    // An empty composite (size 0 x 0, no parts) shown under displayName, found by key.
    PDImageResourceEx(Str* displayName, Str* key);

    bool IsSheetItem() const { return page != nullptr; }
    bool IsComposite() const { return parts != nullptr; }
    Str* GetPage() const { return page; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    PDPageCell* GetPageCell() const { return pageCell; }
    Str* GetKey() const { return key; }

    // --- Composites ---
    PDImageResource* GetPart(int index) const { return parts->GetAt(index); }
    bool IsPartRotated(int index) const { return rotated[index]; }
    void SetPart(int index, PDImageResource* part, bool isRotated);
    // A part's width and height as placed in the composite (swapped when rotated); 0 when missing.
    int GetPlacedWidth(int index) const;
    int GetPlacedHeight(int index) const;
    // Width = parts 3 + 4 + 5, height = parts 1 + 4 + 7; the centre part is required.
    void ComputeCompositeSize();

private:
    Ptr<Str> page;
    int x = 0;
    int y = 0;
    Ptr<PDPageCell> pageCell;
    Ptr<Array<PDImageResource*>> parts;
    Ptr<Str> key;
    std::array<bool, PART_COUNT> rotated{};
};

}  // namespace Kiv
