#include "KIV_ComponentGraph.h"

#include <array>

namespace Tintwell {

namespace {

// Neighbours of a cell in the order the board rules scan them: left, right, up, down; -1 off the board.
std::array<int, 4> Neighbours(const FloodBoard& board, int index) {
    const int x = index % board.width;
    const int y = index / board.width;
    return {x > 0 ? index - 1 : -1, x + 1 < board.width ? index + 1 : -1, y > 0 ? index - board.width : -1,
            y + 1 < board.height ? index + board.width : -1};
}

void SetBit(std::uint64_t* bits, int i) {
    bits[i / 64] |= std::uint64_t{1} << (i % 64);
}

}  // namespace

ComponentGraph::ComponentGraph(const FloodBoard& board, FloodRule rule) : colorCount(board.colorCount) {
    Label(board, rule);
    for (int width : WIDTHS) {
        words = width;
        if (words * 64 >= count) break;
    }
    Link(board);
}

// Numbers the components reachable from the source through oil, the start region first and the others in
// breadth-first order, so that the sets the solver handles, which grow from the source, hold few words. Under
// the game rule the source cell is a component of its own and its same-coloured neighbours start their own
// components.
void ComponentGraph::Label(const FloodBoard& board, FloodRule rule) {
    const int cellCount = board.width * board.height;
    cellComponents.assign(static_cast<std::size_t>(cellCount), -1);
    const int source = board.SourceIndex();
    std::vector<int> queue;
    std::vector<int> pending{source};
    auto grow = [&](int seed) {
        const int component = count++;
        const int color = board.cells[static_cast<std::size_t>(seed)];
        colors.push_back(color);
        cellCounts.push_back(0);
        cellComponents[static_cast<std::size_t>(seed)] = component;
        queue.assign(1, seed);
        const bool alone = rule == FloodRule::Game && seed == source;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            ++cellCounts.back();
            for (int n : Neighbours(board, queue[head])) {
                if (n < 0 || !board.IsOil(board.cells[static_cast<std::size_t>(n)])) continue;
                if (cellComponents[static_cast<std::size_t>(n)] >= 0) continue;
                if (board.cells[static_cast<std::size_t>(n)] == color && !alone) {
                    cellComponents[static_cast<std::size_t>(n)] = component;
                    queue.push_back(n);
                } else {
                    pending.push_back(n);
                }
            }
        }
    };
    if (!board.IsOil(board.cells[static_cast<std::size_t>(source)])) return;
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const int seed = pending[next];
        if (cellComponents[static_cast<std::size_t>(seed)] < 0) grow(seed);
    }
    for (int i = 0; i < cellCount; ++i) {
        const int code = board.cells[static_cast<std::size_t>(i)];
        if (board.IsOil(code) && cellComponents[static_cast<std::size_t>(i)] < 0)
            unreachableColors |= 1 << code;
    }
}

std::size_t ComponentGraph::Bytes() const {
    return (cellComponents.capacity() + colors.capacity() + cellCounts.capacity()) * sizeof(int) +
           (adjacency.capacity() + colorMasks.capacity()) * sizeof(std::uint64_t);
}

void ComponentGraph::Link(const FloodBoard& board) {
    adjacency.assign(Offset(count), 0);
    colorMasks.assign(Offset(colorCount), 0);
    for (int c = 0; c < count; ++c)
        SetBit(&colorMasks[Offset(colors[static_cast<std::size_t>(c)])], c);
    const int cellCount = board.width * board.height;
    for (int i = 0; i < cellCount; ++i) {
        const int a = cellComponents[static_cast<std::size_t>(i)];
        if (a < 0) continue;
        for (int n : Neighbours(board, i)) {
            const int b = n < 0 ? -1 : cellComponents[static_cast<std::size_t>(n)];
            if (b >= 0 && b != a) SetBit(&adjacency[Offset(a)], b);
        }
    }
}

}  // namespace Tintwell
