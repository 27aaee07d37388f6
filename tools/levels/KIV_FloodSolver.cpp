#include "KIV_FloodSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "KIV_ComponentGraph.h"

namespace Tintwell {

namespace {

constexpr int NO_COLOR = -1;

// A set of components in W words.
template <int W>
struct Bits {
    std::array<std::uint64_t, W> w{};

    static Bits Load(const std::uint64_t* words) {
        Bits b;
        for (int i = 0; i < W; ++i)
            b.w[i] = words[i];
        return b;
    }
    Bits operator|(const Bits& o) const {
        Bits b;
        for (int i = 0; i < W; ++i)
            b.w[i] = w[i] | o.w[i];
        return b;
    }
    Bits operator&(const Bits& o) const {
        Bits b;
        for (int i = 0; i < W; ++i)
            b.w[i] = w[i] & o.w[i];
        return b;
    }
    Bits Without(const Bits& o) const {
        Bits b;
        for (int i = 0; i < W; ++i)
            b.w[i] = w[i] & ~o.w[i];
        return b;
    }
    bool Any() const {
        std::uint64_t any = 0;
        for (int i = 0; i < W; ++i)
            any |= w[i];
        return any != 0;
    }
    bool operator==(const Bits& o) const {
        std::uint64_t diff = 0;
        for (int i = 0; i < W; ++i)
            diff |= w[i] ^ o.w[i];
        return diff == 0;
    }
    std::uint64_t Hash() const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < W; ++i)
            h = (h ^ w[i]) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    }
    template <typename F>
    void ForEach(F f) const {
        for (int i = 0; i < W; ++i) {
            for (std::uint64_t word = w[i]; word != 0; word &= word - 1)
                f(i * 64 + std::countr_zero(word));
        }
    }
};

// The board as the search sees it: the component graph in fixed-width bit sets.
template <int W>
class Graph {
public:
    explicit Graph(const ComponentGraph& graph)
        : colorCount_(graph.ColorCount()), fixedColor_(FixedColor(graph.UnreachableColorMask())) {
        for (int c = 0; c < graph.Count(); ++c) {
            adjacency_.push_back(Bits<W>::Load(graph.Adjacency(c)));
            cells_.push_back(graph.CellCount(c));
            all_.w[static_cast<std::size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);
        }
        for (int k = 0; k < colorCount_; ++k)
            colorMasks_[static_cast<std::size_t>(k)] = Bits<W>::Load(graph.ColorMask(k));
        root_.w[0] = 1;
        frontier_ = adjacency_.empty() ? Bits<W>{} : adjacency_[0];
        BuildByteTable();
    }

    int ColorCount() const { return colorCount_; }
    int FixedColor() const { return fixedColor_; }
    const Bits<W>& All() const { return all_; }
    const Bits<W>& Root() const { return root_; }
    const Bits<W>& RootFrontier() const { return frontier_; }
    const Bits<W>& ColorMask(int k) const { return colorMasks_[static_cast<std::size_t>(k)]; }

    // Adds `absorbed` to the region and answers the new frontier.
    Bits<W> Grow(const Bits<W>& region, const Bits<W>& frontier, const Bits<W>& absorbed) const {
        Bits<W> next = frontier;
        absorbed.ForEach([&](int c) { next = next | adjacency_[static_cast<std::size_t>(c)]; });
        return next.Without(region | absorbed);
    }

    int CellsOf(const Bits<W>& set) const {
        int cells = 0;
        set.ForEach([&](int c) { cells += cells_[static_cast<std::size_t>(c)]; });
        return cells;
    }

    bool IsGoal(const Bits<W>& region, int lastColor) const {
        return region == all_ && (fixedColor_ == NO_COLOR || lastColor == fixedColor_);
    }

    // Colour-elimination relaxation: each colour still outside the region costs one step, taken as soon as
    // all of its components touch the region; when no colour can be finished, one colour-blind step absorbs
    // the whole frontier. Finishing a colour early is never worse in the relaxed game, so the count is its
    // optimum and a lower bound of the real one.
    // The count stops at `cap`: a child whose estimate reaches it is dropped, whatever the exact value. A
    // colour-blind step that would reach the cap is counted without being taken.
    int Estimate(const Bits<W>& region, Bits<W> frontier, int cap = std::numeric_limits<int>::max()) const {
        Bits<W> outside = all_.Without(region | frontier);
        int open = 0;
        for (int k = 0; k < colorCount_; ++k) {
            if ((ColorMask(k) & (outside | frontier)).Any()) open |= 1 << k;
        }
        int count = std::popcount(static_cast<unsigned>(open));
        // Once nothing lies beyond the frontier every open colour can be finished, each in its counted step.
        while (open != 0 && outside.Any() && count < cap) {
            // Finishing colours in one batch reaches the same closure as one at a time.
            Bits<W> finished;
            for (int k = 0; k < colorCount_; ++k) {
                if ((open >> k & 1) == 0 || (ColorMask(k) & outside).Any()) continue;
                open &= ~(1 << k);
                finished = finished | ColorMask(k);
            }
            if (finished.Any()) {
                const Bits<W> absorbed = frontier & finished;
                frontier = frontier.Without(finished) | (Around(absorbed) & outside);
                outside = outside.Without(frontier);
                continue;
            }
            if (++count == cap) break;
            frontier = Around(frontier) & outside;
            outside = outside.Without(frontier);
        }
        return count;
    }

private:
    static int FixedColor(int unreachableMask) {
        return unreachableMask == 0 ? NO_COLOR : std::countr_zero(static_cast<unsigned>(unreachableMask));
    }

    // The components next to a set: one table entry per byte of the set, so no bit is visited singly.
    Bits<W> Around(const Bits<W>& set) const {
        Bits<W> even;
        Bits<W> odd;
        int i = 0;
        for (; i + 1 < bytes_; i += 2) {
            const std::uint64_t word = set.w[i / 8] >> (8 * (i % 8));
            even = even | byteTable_[static_cast<std::size_t>(i * 256) + (word & 0xFF)];
            odd = odd | byteTable_[static_cast<std::size_t>((i + 1) * 256) + (word >> 8 & 0xFF)];
        }
        if (i < bytes_)
            even =
                even | byteTable_[static_cast<std::size_t>(i * 256) + (set.w[i / 8] >> (8 * (i % 8)) & 0xFF)];
        return even | odd;
    }

    void BuildByteTable() {
        bytes_ = (static_cast<int>(adjacency_.size()) + 7) / 8;
        byteTable_.assign(static_cast<std::size_t>(bytes_ * 256), Bits<W>{});
        for (int i = 0; i < bytes_; ++i) {
            for (unsigned byte = 1; byte < 256; ++byte) {
                const int component = i * 8 + std::countr_zero(byte);
                const Bits<W> single = component < static_cast<int>(adjacency_.size())
                                           ? adjacency_[static_cast<std::size_t>(component)]
                                           : Bits<W>{};
                byteTable_[static_cast<std::size_t>(i * 256) + byte] =
                    byteTable_[static_cast<std::size_t>(i * 256) + (byte & (byte - 1))] | single;
            }
        }
    }

    int colorCount_;
    int fixedColor_;  // the colour of cut-off oil, which the last step must match
    int bytes_ = 0;   // bytes of a component set, each with its 256 entries in byteTable_
    std::vector<Bits<W>> adjacency_;
    std::vector<Bits<W>> byteTable_;
    std::vector<int> cells_;
    std::array<Bits<W>, FloodBoard::MAX_COLORS> colorMasks_{};
    Bits<W> all_;
    Bits<W> root_;
    Bits<W> frontier_;
};

// The greedy strategy: always the colour that absorbs the most cells, the lower colour on a tie.
template <int W>
std::optional<std::vector<int>> GreedyOn(const Graph<W>& graph) {
    Bits<W> region = graph.Root();
    Bits<W> frontier = graph.RootFrontier();
    std::vector<int> steps;
    int last = NO_COLOR;
    while (region != graph.All()) {
        int best = NO_COLOR;
        int bestCells = 0;
        for (int k = 0; k < graph.ColorCount(); ++k) {
            const int cells = graph.CellsOf(frontier & graph.ColorMask(k));
            if (cells > bestCells) best = k, bestCells = cells;
        }
        if (best == NO_COLOR) return std::nullopt;
        const Bits<W> absorbed = frontier & graph.ColorMask(best);
        frontier = graph.Grow(region, frontier, absorbed);
        region = region | absorbed;
        steps.push_back(last = best);
    }
    if (!graph.IsGoal(region, last)) return std::nullopt;
    return steps;
}

// A* over regions. Nodes wait in buckets by (f, g) and the deepest node of the lowest f goes first; a child
// is estimated when it is made and only kept while its f can beat the best solution known. A child above the
// f being searched waits as its parent and step alone and is stored only when its bucket's turn comes: most
// children of the last f below the optimum are never needed, and storing them cost a fifth of the time.
template <int W>
class Search {
public:
    Search(const Graph<W>& graph, const SolveLimits& limits) : graph_(graph), limits_(limits) {}

    SolveResult Run(std::optional<std::vector<int>> greedy) {
        if (greedy) best_ = *greedy;
        bound_ = greedy ? static_cast<int>(greedy->size()) : CountOf(graph_.All()) + 1;
        nodes_.reserve(FIRST_SLOTS / 2);
        stride_ = bound_ + 1;
        buckets_.resize(static_cast<std::size_t>(stride_ * stride_));
        const int rootEstimate = graph_.Estimate(graph_.Root(), graph_.RootFrontier());
        Push(Insert(Node{graph_.Root(), graph_.RootFrontier(), 0, 0, static_cast<std::uint16_t>(rootEstimate),
                         NO_MOVE, false, 0}));
        layer_ = rootEstimate;
        const int lower = Loop(rootEstimate);
        SolveResult result;
        result.solvable = greedy.has_value() || !best_.empty() || lower < bound_;
        result.lower = result.solvable ? std::min(lower, bound_) : 0;
        result.upper = greedy.has_value() || !best_.empty() ? bound_ : -1;
        result.optimal = result.lower == result.upper;
        result.solution = best_;
        result.expanded = expanded_;
        result.stored = nodes_.size();
        return result;
    }

private:
    static constexpr std::uint8_t NO_MOVE = 0xFF;
    static constexpr std::uint8_t ALL_COLORS = 0xFF;

    struct Node {
        Bits<W> region;
        Bits<W> frontier;
        std::uint32_t parent;
        std::uint16_t g;
        std::uint16_t h;
        std::uint8_t move;
        bool expanded;
        std::uint8_t fresh;  // colours among the components the last step brought to the frontier
    };

    static int CountOf(const Bits<W>& set) {
        int n = 0;
        for (std::uint64_t word : set.w)
            n += std::popcount(word);
        return n;
    }

    // A stored node (move NO_MOVE), or the child of stored node `node` by step `move`, not yet stored.
    struct Entry {
        std::uint32_t node;
        std::uint8_t move;
        bool forced;
    };

    std::vector<Entry>& Bucket(int f, int g) { return buckets_[static_cast<std::size_t>(f * stride_ + g)]; }
    // Never below the f being searched, whose earlier buckets are done with.
    void Push(std::uint32_t index) {
        const Node& node = nodes_[index];
        Bucket(std::max(node.g + node.h, layer_), node.g).push_back(Entry{index, NO_MOVE, false});
    }

    // Answers the lowest f not yet exhausted: the minimum when the buckets run dry, a lower bound on a limit.
    int Loop(int f) {
        const auto start = std::chrono::steady_clock::now();
        for (; f < bound_; ++f) {
            layer_ = f;
            for (int g = f; g >= 0 && f < bound_;) {
                auto& bucket = Bucket(f, g);
                if (bucket.empty()) {
                    --g;
                    continue;
                }
                const Entry entry = bucket.back();
                bucket.pop_back();
                const std::uint32_t index = entry.move == NO_MOVE ? entry.node : Store(entry, f, g);
                if (index == NONE) continue;
                Node& node = nodes_[index];
                if (node.g != g || node.expanded) continue;  // re-filed under a shorter path
                if ((expanded_ & 255) == 0 && OverLimit(start)) return f;
                Expand(index);
                g = std::min(g + 1, f);
            }
        }
        return bound_;
    }

    bool OverLimit(std::chrono::steady_clock::time_point start) const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const std::size_t bytes =
            nodes_.size() * (sizeof(Node) + 4 * sizeof(std::uint32_t)) + waiting_ * sizeof(Entry);
        return bytes >= limits_.memoryBytes || spent.count() > limits_.seconds;
    }

    void Expand(std::uint32_t index) {
        ++expanded_;
        nodes_[index].expanded = true;
        const Node node = nodes_[index];
        const int forced = Forced(node);
        for (int k = 0; k < graph_.ColorCount(); ++k) {
            if (forced != NO_COLOR && k != forced) continue;
            if (forced == NO_COLOR && Commutes(node, k)) continue;
            const Bits<W> absorbed = node.frontier & graph_.ColorMask(k);
            if (absorbed.Any()) Child(index, node, k, absorbed, forced != NO_COLOR);
        }
    }

    // A colour whose every remaining component touches the region: taking it now is never worse, so it is the
    // only step tried. Not used when cut-off oil fixes the last colour, as that breaks the exchange argument.
    int Forced(const Node& node) const {
        if (graph_.FixedColor() != NO_COLOR) return NO_COLOR;
        for (int k = 0; k < graph_.ColorCount(); ++k) {
            const Bits<W> rest = graph_.ColorMask(k).Without(node.region);
            if (rest.Any() && !rest.Without(node.frontier).Any()) return k;
        }
        return NO_COLOR;
    }

    // Step k after step m that absorbs nothing the step m brought within reach: the order k, m gives the same
    // region when m absorbs nothing new after k, and a larger one when k would bring more of m's colour
    // within reach. Either way only one order needs searching: k, m on a tie when k < m, else the larger one.
    bool Commutes(const Node& node, int k) const {
        if (graph_.FixedColor() != NO_COLOR || node.move == NO_MOVE) return false;
        if ((node.fresh >> k & 1) != 0) return false;
        if (k < node.move) return true;
        const Bits<W> first = node.frontier & graph_.ColorMask(k);
        const Bits<W> known = node.region | node.frontier;
        return (graph_.Grow(known, Bits<W>{}, first) & graph_.ColorMask(node.move)).Any();
    }

    // After a forced step the other orders were not searched, so no order may be pruned at the child.
    void Child(std::uint32_t parent, const Node& node, int k, const Bits<W>& absorbed, bool forced) {
        const int g = node.g + 1;
        const Bits<W> region = node.region | absorbed;
        if (graph_.IsGoal(region, k)) {
            if (g < bound_) Record(parent, k);
            return;
        }
        if (g + 1 >= bound_) return;
        const Bits<W> frontier = graph_.Grow(node.region, node.frontier, absorbed);
        const Bits<W> added = frontier.Without(node.frontier);
        // A step that brings nothing new within reach and leaves some of its colour behind is never needed:
        // the later step of that colour, which must come, absorbs the same components.
        if (!added.Any() && graph_.ColorMask(k).Without(region).Any()) return;
        const std::uint32_t found = Find(region);
        if (found != NONE && nodes_[found].g <= g) return;
        if (found != NONE) {
            Refile(found, parent, k, FreshOf(added, forced), g);
            return;
        }
        // The estimate never grows along a step, so the parent's caps the child's without changing it.
        const int h = graph_.Estimate(region, frontier, std::min(bound_ - g, static_cast<int>(node.h)));
        if (g + h >= bound_) return;
        if (g + h > layer_) {
            Bucket(g + h, g).push_back(Entry{parent, static_cast<std::uint8_t>(k), forced});
            ++waiting_;
            return;
        }
        Push(Insert(Node{region, frontier, parent, static_cast<std::uint16_t>(g),
                         static_cast<std::uint16_t>(h), static_cast<std::uint8_t>(k), false,
                         FreshOf(added, forced)}));
    }

    // Stores a waiting child of depth g, unless its region was stored meanwhile by a path as short or its
    // parent was reached by a shorter path since, which makes the child again.
    std::uint32_t Store(const Entry& entry, int f, int g) {
        --waiting_;
        const Node& node = nodes_[entry.node];
        if (node.g + 1 != g) return NONE;
        const int h = f - g;
        const Bits<W> absorbed = node.frontier & graph_.ColorMask(entry.move);
        const Bits<W> region = node.region | absorbed;
        const std::uint32_t found = Find(region);
        if (found != NONE && nodes_[found].g <= g) return NONE;
        const Bits<W> frontier = graph_.Grow(node.region, node.frontier, absorbed);
        const std::uint8_t fresh = FreshOf(frontier.Without(node.frontier), entry.forced);
        if (found != NONE) {
            Refile(found, entry.node, entry.move, fresh, g);
            return NONE;
        }
        return Insert(Node{region, frontier, entry.node, static_cast<std::uint16_t>(g),
                           static_cast<std::uint16_t>(h), entry.move, false, fresh});
    }

    std::uint8_t FreshOf(const Bits<W>& added, bool forced) const {
        std::uint8_t fresh = forced ? ALL_COLORS : 0;
        for (int c = 0; c < graph_.ColorCount(); ++c) {
            if ((added & graph_.ColorMask(c)).Any()) fresh |= static_cast<std::uint8_t>(1 << c);
        }
        return fresh;
    }

    // A stored region reached by a shorter path: it takes the new path and waits for its turn again.
    void Refile(std::uint32_t found, std::uint32_t parent, int k, std::uint8_t fresh, int g) {
        Node& old = nodes_[found];
        old.g = static_cast<std::uint16_t>(g);
        old.parent = parent;
        old.move = static_cast<std::uint8_t>(k);
        old.fresh = fresh;
        old.expanded = false;
        Push(found);
    }

    // The path is walked rather than indexed by g: a node re-reached by a shorter path keeps older children.
    void Record(std::uint32_t parent, int k) {
        best_.assign(1, k);
        for (std::uint32_t i = parent; nodes_[i].move != NO_MOVE; i = nodes_[i].parent)
            best_.push_back(nodes_[i].move);
        std::reverse(best_.begin(), best_.end());
        bound_ = static_cast<int>(best_.size());
    }

    // The transposition table: open addressing, each slot holding a node index and the high half of its
    // region's hash, which places the slot and is compared before the node is touched, so that most probes
    // and every rehash stay inside the table. A standard map would store every region a second time and
    // allocate per entry, which dominates the search's time.
    static constexpr std::uint32_t NONE = 0xFFFFFFFF;
    static constexpr std::uint64_t EMPTY_SLOT = 0;
    static constexpr std::size_t FIRST_SLOTS = std::size_t{1} << 14;

    static std::uint64_t SlotOf(std::uint32_t index, std::uint32_t key) {
        return (std::uint64_t{index} + 1) << 32 | key;
    }
    static std::uint32_t KeyOf(const Bits<W>& region) {
        return static_cast<std::uint32_t>(region.Hash() >> 32);
    }

    std::uint32_t Find(const Bits<W>& region) const {
        if (slots_.empty()) return NONE;
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t key = KeyOf(region);
        for (std::size_t i = key & mask; slots_[i] != EMPTY_SLOT; i = (i + 1) & mask) {
            const std::uint64_t slot = slots_[i];
            const auto index = static_cast<std::uint32_t>((slot >> 32) - 1);
            if (static_cast<std::uint32_t>(slot) == key && nodes_[index].region == region) return index;
        }
        return NONE;
    }

    std::uint32_t Insert(const Node& node) {
        if (2 * (nodes_.size() + 1) > slots_.size()) Rehash(std::max(FIRST_SLOTS, 2 * slots_.size()));
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(node);
        Place(SlotOf(index, KeyOf(node.region)));
        return index;
    }

    void Place(std::uint64_t slot) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::uint32_t>(slot) & mask;
        while (slots_[i] != EMPTY_SLOT)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void Rehash(std::size_t size) {
        std::vector<std::uint64_t> old(size, EMPTY_SLOT);
        old.swap(slots_);
        for (std::uint64_t slot : old) {
            if (slot != EMPTY_SLOT) Place(slot);
        }
    }

    const Graph<W>& graph_;
    const SolveLimits& limits_;
    std::vector<Node> nodes_;
    std::vector<std::uint64_t> slots_;
    std::vector<std::vector<Entry>> buckets_;
    std::vector<int> best_;
    int bound_ = 0;            // length of the best solution known; only shorter ones are searched
    int stride_ = 0;           // buckets per f, fixed when the search starts
    int layer_ = 0;            // the f being searched
    std::size_t waiting_ = 0;  // children waiting in the buckets unstored
    std::size_t expanded_ = 0;
};

SolveResult Unsolvable() {
    SolveResult result;
    result.solvable = false;
    return result;
}

SolveResult AlreadyWon() {
    SolveResult result;
    result.optimal = true;
    result.upper = 0;
    return result;
}

bool HasSolution(const ComponentGraph& graph) {
    const int cut = graph.UnreachableColorMask();
    return graph.Count() > 0 && (cut & (cut - 1)) == 0;
}

// Runs `work` with the narrowest bit-set width that holds every component of a board of at most 32 x 32.
template <typename Work>
auto WithWidth(const ComponentGraph& graph, Work work) {
    switch (graph.Words()) {
        case 1:
            return work(std::integral_constant<int, 1>{});
        case 2:
            return work(std::integral_constant<int, 2>{});
        case 3:
            return work(std::integral_constant<int, 3>{});
        case 4:
            return work(std::integral_constant<int, 4>{});
        case 6:
            return work(std::integral_constant<int, 6>{});
        case 8:
            return work(std::integral_constant<int, 8>{});
        case 12:
            return work(std::integral_constant<int, 12>{});
        default:
            return work(std::integral_constant<int, 16>{});
    }
}

}  // namespace

SolveResult FloodSolver::Solve(const FloodBoard& board, FloodRule rule, const SolveLimits& limits) {
    const ComponentGraph graph(board, rule);
    if (!HasSolution(graph)) return Unsolvable();
    if (board.IsWon()) return AlreadyWon();
    return WithWidth(graph, [&](auto width) {
        const Graph<width.value> g(graph);
        Search<width.value> search(g, limits);
        return search.Run(GreedyOn(g));
    });
}

std::optional<std::vector<int>> FloodSolver::Greedy(const FloodBoard& board, FloodRule rule) {
    const ComponentGraph graph(board, rule);
    if (!HasSolution(graph)) return std::nullopt;
    if (board.IsWon()) return std::vector<int>{};
    return WithWidth(graph, [&](auto width) { return GreedyOn(Graph<width.value>(graph)); });
}

int FloodSolver::LowerBound(const FloodBoard& board, FloodRule rule) {
    const ComponentGraph graph(board, rule);
    if (!HasSolution(graph) || board.IsWon()) return 0;
    return WithWidth(graph, [&](auto width) {
        const Graph<width.value> g(graph);
        return g.Estimate(g.Root(), g.RootFrontier());
    });
}

}  // namespace Tintwell
