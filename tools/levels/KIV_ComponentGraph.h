// The graph of same-colour components of a flood board, as the solver searches it: one node per component
// reachable from the source through oil, adjacency and colour classes as bit sets of `Words()` 64-bit words.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "KIV_FloodBoard.h"

namespace Tintwell {

class ComponentGraph {
public:
    // The bit-set widths in words that the solver is built for: every count up to four, then steps of a half
    // or a third, up to the 4096 components of a 64 x 64 board.
    static constexpr std::array<int, 12> WIDTHS = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
    static_assert(WIDTHS.back() * 64 >= FloodBoard::MAX_SIDE * FloodBoard::MAX_SIDE);

    ComponentGraph(const FloodBoard& board, FloodRule rule);

    int Count() const { return count; }
    int Words() const { return words; }
    int ColorCount() const { return colorCount; }

    // Component 0 is the start region: the source cell alone (game rule) or its whole group (dataset rule).
    int Color(int component) const { return colors[static_cast<std::size_t>(component)]; }
    int CellCount(int component) const { return cellCounts[static_cast<std::size_t>(component)]; }
    const std::uint64_t* Adjacency(int component) const { return &adjacency[Offset(component)]; }
    const std::uint64_t* ColorMask(int color) const { return &colorMasks[Offset(color)]; }

    // The component of a board cell, -1 for a cell that is not oil reachable from the source.
    int ComponentOfCell(int index) const { return cellComponents[static_cast<std::size_t>(index)]; }

    // The memory the graph holds.
    std::size_t Bytes() const;

    // Colours of the oil that the source region can never reach (cut off by holes or empty cells).
    int UnreachableColorMask() const { return unreachableColors; }

private:
    std::size_t Offset(int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(words);
    }
    void Label(const FloodBoard& board, FloodRule rule);
    void Link(const FloodBoard& board);

    int count = 0;
    int words = 1;
    int colorCount = 0;
    int unreachableColors = 0;
    std::vector<int> cellComponents;
    std::vector<int> colors;
    std::vector<int> cellCounts;
    std::vector<std::uint64_t> adjacency;
    std::vector<std::uint64_t> colorMasks;
};

}  // namespace Tintwell
