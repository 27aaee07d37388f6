// Places rectangles on a fixed number of fixed-size pages with the MaxRects method (best short side fit,
// no rotation), spreading them so that every page is used. Used by the image tool for the list pages.
#pragma once

#include <optional>
#include <vector>

namespace Tintwell::Art {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class MaxRectsPage {
public:
    MaxRectsPage(int width, int height);
    // The position for a w x h rectangle, or nothing when it does not fit; Place commits it.
    std::optional<Rect> Find(int w, int h) const;
    void Place(const Rect& r);
    long long UsedArea() const { return used; }

private:
    void Split(const Rect& space, const Rect& taken);
    void Prune();

    std::vector<Rect> free;
    long long used = 0;
};

struct Placement {
    int page = -1;  // -1: did not fit
    Rect rect;
};

// Packs the sizes (each already including its padding) onto `pages` pages of width x height: largest
// first, each into the least filled page where it fits. Returns the placements in input order.
std::vector<Placement> PackPages(const std::vector<Rect>& sizes, int pages, int width, int height);

}  // namespace Tintwell::Art
