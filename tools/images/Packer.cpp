/*
 * Packs rectangles into a fixed number of equally sized pages, tracking on each page the largest
 * rectangles still free. PackPages takes the items from large to small, asks a page's Find for a
 * spot and hands that same spot to Place, which updates the free list for the next search. Free
 * rectangles may overlap one another, so a placement has to cut every one it touches.
 */
#include "Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace Tintwell::Art {

namespace {

bool Contains(const Rect& a, const Rect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// Strict comparisons: rectangles that merely share an edge do not overlap, so items can sit flush.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

MaxRectsPage::MaxRectsPage(int width, int height) {
    free.push_back({0, 0, width, height});
}

// The smallest leftover on the tighter side wins, then the smaller other leftover. A 10x10 item
// prefers a free 12x30 (leftovers 2 and 20) to a 15x15 (5 and 5).
std::optional<Rect> MaxRectsPage::Find(int w, int h) const {
    std::optional<Rect> best;
    int bestShort = INT_MAX;
    int bestLong = INT_MAX;
    for (const Rect& f : free) {
        if (f.w < w || f.h < h) continue;
        const int dw = f.w - w;
        const int dh = f.h - h;
        const int shortSide = std::min(dw, dh);
        const int longSide = std::max(dw, dh);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = Rect{f.x, f.y, w, h};
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    return best;
}

void MaxRectsPage::Place(const Rect& r) {
    std::vector<Rect> old;
    old.swap(free);
    for (const Rect& f : old) {
        if (Overlaps(f, r)) {
            Split(f, r);
        } else {
            free.push_back(f);
        }
    }
    Prune();
    used += static_cast<long long>(r.w) * r.h;
}

// Each remaining strip keeps the full height or width of f, so strips overlap at the corners. A
// 30x20 item in the corner of a 100x100 page leaves 70x100 and 100x80.
void MaxRectsPage::Split(const Rect& f, const Rect& u) {
    if (u.x > f.x) free.push_back({f.x, f.y, u.x - f.x, f.h});
    if (u.x + u.w < f.x + f.w) free.push_back({u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
    if (u.y > f.y) free.push_back({f.x, f.y, f.w, u.y - f.y});
    if (u.y + u.h < f.y + f.h) free.push_back({f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
}

void MaxRectsPage::Prune() {
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < free.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < free.size() && !inside; ++j) {
            if (i == j) continue;
            // Of two equal rectangles keep the first.
            const bool equal = Contains(free[i], free[j]) && Contains(free[j], free[i]);
            // Equal rectangles contain each other; without the index test both would be dropped
            // and their space lost.
            inside = Contains(free[j], free[i]) && (!equal || j < i);
        }
        if (!inside) kept.push_back(free[i]);
    }
    free.swap(kept);
}

std::vector<Placement> PackPages(const std::vector<Rect>& sizes, int pages, int width, int height) {
    std::vector<MaxRectsPage> book(static_cast<std::size_t>(pages), MaxRectsPage(width, height));
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Longest side first, then area; the stable sort keeps input order on ties, so the layout is
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const long long areaA = static_cast<long long>(sizes[a].w) * sizes[a].h;
        const long long areaB = static_cast<long long>(sizes[b].w) * sizes[b].h;
        if (std::max(sizes[a].w, sizes[a].h) != std::max(sizes[b].w, sizes[b].h)) {
            return std::max(sizes[a].w, sizes[a].h) > std::max(sizes[b].w, sizes[b].h);
        }
        return areaA > areaB;
    });
    std::vector<Placement> out(sizes.size());
    for (std::size_t k : order) {
        std::vector<int> byFill(static_cast<std::size_t>(pages));
        std::iota(byFill.begin(), byFill.end(), 0);
        // The emptiest page is tried first, which spreads the items across the pages.
        std::stable_sort(byFill.begin(), byFill.end(),
                         [&](int a, int b) { return book[a].UsedArea() < book[b].UsedArea(); });
        for (int p : byFill) {
            const auto spot = book[p].Find(sizes[k].w, sizes[k].h);
            if (!spot) continue;
            book[p].Place(*spot);
            // Stored under the input index, so results line up with sizes despite the sorting. An
            // item that fits no page keeps the default Placement.
            out[k] = {p, *spot};
            break;
        }
    }
    return out;
}

}  // namespace Tintwell::Art
