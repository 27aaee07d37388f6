// The graph of same-colour components of a flood board, as the solver searches it: one node per component
// reachable from the source through oil, adjacency and colour classes as bit sets of `Words()` 64-bit words.
#pragma once

#include <cstdint>
#include <vector>

#include "KIV_FloodBoard.h"

namespace Tintwell {

class ComponentGraph {
public:
    ComponentGraph(const FloodBoard& board, FloodRule rule);

    int Count() const { return count_; }
    int Words() const { return words_; }
    int ColorCount() const { return colorCount_; }

    // Component 0 is the start region: the source cell alone (game rule) or its whole group (dataset rule).
    int Color(int component) const { return colors_[static_cast<std::size_t>(component)]; }
    int CellCount(int component) const { return cellCounts_[static_cast<std::size_t>(component)]; }
    const std::uint64_t* Adjacency(int component) const { return &adjacency_[Offset(component)]; }
    const std::uint64_t* ColorMask(int color) const { return &colorMasks_[Offset(color)]; }

    // The component of a board cell, -1 for a cell that is not oil reachable from the source.
    int ComponentOfCell(int index) const { return cellComponents_[static_cast<std::size_t>(index)]; }

    // Colours of the oil that the source region can never reach (cut off by holes or empty cells).
    int UnreachableColorMask() const { return unreachableColors_; }

private:
    std::size_t Offset(int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(words_);
    }
    void Label(const FloodBoard& board, FloodRule rule);
    void Link(const FloodBoard& board);

    int count_ = 0;
    int words_ = 1;
    int colorCount_ = 0;
    int unreachableColors_ = 0;
    std::vector<int> cellComponents_;
    std::vector<int> colors_;
    std::vector<int> cellCounts_;
    std::vector<std::uint64_t> adjacency_;
    std::vector<std::uint64_t> colorMasks_;
};

}  // namespace Tintwell
