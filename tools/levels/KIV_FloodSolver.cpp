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
    explicit Graph(const ComponentGraph& source)
        : colorCount(source.ColorCount()),
          fixedColor(FixedColorOf(source.UnreachableColorMask())),
          sourceBytes(source.Bytes()) {
        for (int c = 0; c < source.Count(); ++c) {
            adjacency.push_back(Bits<W>::Load(source.Adjacency(c)));
            cells.push_back(source.CellCount(c));
            all.w[static_cast<std::size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);
        }
        for (int k = 0; k < colorCount; ++k)
            colorMasks[static_cast<std::size_t>(k)] = Bits<W>::Load(source.ColorMask(k));
        root.w[0] = 1;
        rootFrontier = adjacency.empty() ? Bits<W>{} : adjacency[0];
        if constexpr (BYTE_TABLE) BuildByteTable();
    }

    int ColorCount() const { return colorCount; }
    int FixedColor() const { return fixedColor; }
    const Bits<W>& All() const { return all; }
    const Bits<W>& Root() const { return root; }
    const Bits<W>& RootFrontier() const { return rootFrontier; }
    const Bits<W>& ColorMask(int k) const { return colorMasks[static_cast<std::size_t>(k)]; }

    // The memory the graph holds for the search, the component graph it was made from included.
    std::size_t Bytes() const {
        return sourceBytes + (adjacency.capacity() + byteTable.capacity()) * sizeof(Bits<W>) +
               cells.capacity() * sizeof(int);
    }

    // The components next to a region and outside it.
    Bits<W> FrontierOf(const Bits<W>& region) const { return Around(region).Without(region); }

    // Adds `absorbed` to the region and answers the new frontier.
    Bits<W> Grow(const Bits<W>& region, const Bits<W>& frontier, const Bits<W>& absorbed) const {
        Bits<W> next = frontier;
        absorbed.ForEach([&](int c) { next = next | adjacency[static_cast<std::size_t>(c)]; });
        return next.Without(region | absorbed);
    }

    int CellsOf(const Bits<W>& set) const {
        int count = 0;
        set.ForEach([&](int c) { count += cells[static_cast<std::size_t>(c)]; });
        return count;
    }

    bool IsGoal(const Bits<W>& region, int lastColor) const {
        return region == all && (fixedColor == NO_COLOR || lastColor == fixedColor);
    }

    // Colour-elimination relaxation: each colour still outside the region costs one step, taken as soon as
    // all of its components touch the region; when no colour can be finished, one colour-blind step absorbs
    // the whole frontier. Finishing a colour early is never worse in the relaxed game, so the count is its
    // optimum and a lower bound of the real one.
    // The count stops at `cap`: a child whose estimate reaches it is dropped, whatever the exact value. A
    // colour-blind step that would reach the cap is counted without being taken.
    int Estimate(const Bits<W>& region, Bits<W> frontier, int cap = std::numeric_limits<int>::max()) const {
        Bits<W> outside = all.Without(region | frontier);
        int open = 0;
        for (int k = 0; k < colorCount; ++k) {
            if ((ColorMask(k) & (outside | frontier)).Any()) open |= 1 << k;
        }
        int count = std::popcount(static_cast<unsigned>(open));
        // Once nothing lies beyond the frontier every open colour can be finished, each in its counted step.
        while (open != 0 && outside.Any() && count < cap) {
            // Finishing colours in one batch reaches the same closure as one at a time.
            int done = 0;
            for (int k = 0; k < colorCount; ++k)
                done |= static_cast<int>(!(ColorMask(k) & outside).Any()) << k;
            done &= open;
            if (done != 0) {
                open &= ~done;
                Bits<W> finished;
                for (int left = done; left != 0; left &= left - 1)
                    finished = finished | ColorMask(std::countr_zero(static_cast<unsigned>(left)));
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
    // Up to 16 words a table of 256 entries per byte of a set serves the neighbour look-ups; beyond, it would
    // take tens of megabytes per board, and the sets are sparse enough to visit bit by bit.
    static constexpr bool BYTE_TABLE = W <= 16;

    static int FixedColorOf(int unreachableMask) {
        return unreachableMask == 0 ? NO_COLOR : std::countr_zero(static_cast<unsigned>(unreachableMask));
    }

    // The components next to a set.
    Bits<W> Around(const Bits<W>& set) const {
        if constexpr (!BYTE_TABLE) {
            Bits<W> next;
            set.ForEach([&](int c) { next = next | adjacency[static_cast<std::size_t>(c)]; });
            return next;
        }
        // One table entry per byte of the set, so no bit is visited singly; only the words from the first to
        // the last that hold any, which components numbered from the source keep few. Within a word the loop
        // has a fixed length so that it unrolls, and the two halves keep two chains of loads apart.
        Bits<W> even;
        Bits<W> odd;
        int first = 0;
        int last = W - 1;
        while (first < last && set.w[first] == 0)
            ++first;
        while (last > first && set.w[last] == 0)
            --last;
        for (int i = first; i <= last; ++i) {
            const std::uint64_t word = set.w[i];
            const Bits<W>* table = &byteTable[static_cast<std::size_t>(i) * 8 * 256];
            for (int b = 0; b < 8; b += 2) {
                even = even | table[b * 256 + (word >> (8 * b) & 0xFF)];
                odd = odd | table[(b + 1) * 256 + (word >> (8 * b + 8) & 0xFF)];
            }
        }
        return even | odd;
    }

    // Every byte of every word has its table, the bytes past the last component holding nothing.
    void BuildByteTable() {
        const int count = static_cast<int>(adjacency.size());
        byteTable.assign(static_cast<std::size_t>(W) * 8 * 256, Bits<W>{});
        for (int i = 0; i < W * 8; ++i) {
            for (unsigned byte = 1; byte < 256; ++byte) {
                const int component = i * 8 + std::countr_zero(byte);
                const Bits<W> single =
                    component < count ? adjacency[static_cast<std::size_t>(component)] : Bits<W>{};
                byteTable[static_cast<std::size_t>(i * 256) + byte] =
                    byteTable[static_cast<std::size_t>(i * 256) + (byte & (byte - 1))] | single;
            }
        }
    }

    int colorCount;
    int fixedColor;  // the colour of cut-off oil, which the last step must match
    std::size_t sourceBytes;
    std::vector<Bits<W>> adjacency;
    std::vector<Bits<W>> byteTable;
    std::vector<int> cells;
    std::array<Bits<W>, FloodBoard::MAX_COLORS> colorMasks{};
    Bits<W> all;
    Bits<W> root;
    Bits<W> rootFrontier;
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
// A node holds its region only; the frontier is rebuilt from it on expansion, which costs less than the
// memory it would take.
template <int W>
class Search {
public:
    Search(const Graph<W>& graph, const SolveLimits& limits) : graph(graph), limits(limits) {}

    SolveResult Run(std::optional<std::vector<int>> greedy) {
        if (greedy) best = *greedy;
        bound = greedy ? static_cast<int>(greedy->size()) : CountOf(graph.All()) + 1;
        buckets.resize(static_cast<std::size_t>(bound + 1));
        const int rootEstimate = graph.Estimate(graph.Root(), graph.RootFrontier());
        layer = rootEstimate;
        Add(Node{graph.Root(), 0, 0, static_cast<std::uint16_t>(rootEstimate), 0, NO_MOVE, false});
        const int lower = Loop(rootEstimate);
        SolveResult result;
        result.solvable = greedy.has_value() || !best.empty() || lower < bound;
        result.lower = result.solvable ? std::min(lower, bound) : 0;
        result.upper = greedy.has_value() || !best.empty() ? bound : -1;
        result.optimal = result.lower == result.upper;
        result.solution = best;
        result.expanded = expanded;
        result.stored = nodeCount;
        return result;
    }

private:
    static constexpr std::uint8_t NO_MOVE = 0xFF;
    static constexpr std::uint16_t ALL_COLORS = 0xFFFF;
    static_assert(FloodBoard::MAX_COLORS <= 16, "a node's colour sets are 16 bits");

    struct Node {
        Bits<W> region;
        std::uint32_t parent;
        std::uint16_t g;
        std::uint16_t h;
        std::uint16_t fresh;  // colours among the components the last step brought to the frontier
        std::uint8_t move;
        bool expanded;
    };

    // A stored node (move NO_MOVE), or the child of stored node `node` by step `move`, not yet stored.
    struct Entry {
        std::uint32_t node;
        std::uint16_t fresh;  // the child's, ALL_COLORS after a forced step
        std::uint8_t move;
    };

    static int CountOf(const Bits<W>& set) {
        int n = 0;
        for (std::uint64_t word : set.w)
            n += std::popcount(word);
        return n;
    }

    // Answers the lowest f not yet exhausted: the minimum when the buckets run dry, a lower bound on a limit.
    int Loop(int f) {
        const auto start = std::chrono::steady_clock::now();
        for (; f < bound; ++f) {
            layer = f;
            for (int g = f; g >= 0 && f < bound;) {
                if (full) return f;
                auto& bucket = Bucket(f, g);
                if (bucket.empty()) {
                    --g;
                    continue;
                }
                const Entry entry = bucket.back();
                bucket.pop_back();
                const std::uint32_t index = entry.move == NO_MOVE ? entry.node : Store(entry, f, g);
                if (index == NONE) continue;
                Node& node = At(index);
                if (node.g != g || node.expanded) continue;  // re-filed under a shorter path
                if ((expanded & 255) == 0 && OverTime(start)) return f;
                Expand(index);
                g = std::min(g + 1, f);
            }
            Release(f);
        }
        return bound;
    }

    bool OverTime(std::chrono::steady_clock::time_point start) const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        return spent.count() > limits.seconds;
    }

    void Expand(std::uint32_t index) {
        ++expanded;
        At(index).expanded = true;
        const Node node = At(index);
        const Bits<W> frontier = graph.FrontierOf(node.region);
        const int forced = Forced(node, frontier);
        for (int k = 0; k < graph.ColorCount(); ++k) {
            if (forced != NO_COLOR && k != forced) continue;
            if (forced == NO_COLOR && Commutes(node, frontier, k)) continue;
            const Bits<W> absorbed = frontier & graph.ColorMask(k);
            if (absorbed.Any()) Child(index, node, frontier, k, absorbed, forced != NO_COLOR);
        }
    }

    // A colour whose every remaining component touches the region: taking it now is never worse, so it is the
    // only step tried. Not used when cut-off oil fixes the last colour, as that breaks the exchange argument.
    int Forced(const Node& node, const Bits<W>& frontier) const {
        if (graph.FixedColor() != NO_COLOR) return NO_COLOR;
        for (int k = 0; k < graph.ColorCount(); ++k) {
            const Bits<W> rest = graph.ColorMask(k).Without(node.region);
            if (rest.Any() && !rest.Without(frontier).Any()) return k;
        }
        return NO_COLOR;
    }

    // Step k after step m that absorbs nothing the step m brought within reach: the order k, m gives the same
    // region when m absorbs nothing new after k, and a larger one when k would bring more of m's colour
    // within reach. Either way only one order needs searching: k, m on a tie when k < m, else the larger one.
    bool Commutes(const Node& node, const Bits<W>& frontier, int k) const {
        if (graph.FixedColor() != NO_COLOR || node.move == NO_MOVE) return false;
        if ((node.fresh >> k & 1) != 0) return false;
        if (k < node.move) return true;
        const Bits<W> first = frontier & graph.ColorMask(k);
        const Bits<W> known = node.region | frontier;
        return (graph.Grow(known, Bits<W>{}, first) & graph.ColorMask(node.move)).Any();
    }

    // After a forced step the other orders were not searched, so no order may be pruned at the child.
    void Child(std::uint32_t parent, const Node& node, const Bits<W>& parentFrontier, int k,
               const Bits<W>& absorbed, bool forced) {
        const int g = node.g + 1;
        const Bits<W> region = node.region | absorbed;
        if (graph.IsGoal(region, k)) {
            if (g < bound) Record(parent, k);
            return;
        }
        if (g + 1 >= bound) return;
        const Bits<W> frontier = graph.Grow(node.region, parentFrontier, absorbed);
        const Bits<W> added = frontier.Without(parentFrontier);
        // A step that brings nothing new within reach and leaves some of its colour behind is never needed:
        // the later step of that colour, which must come, absorbs the same components.
        if (!added.Any() && graph.ColorMask(k).Without(region).Any()) return;
        const std::uint16_t fresh = forced ? ALL_COLORS : FreshOf(added);
        const std::uint32_t found = Find(region);
        if (found != NONE && At(found).g <= g) return;
        if (found != NONE) {
            Refile(found, parent, k, fresh, g);
            return;
        }
        // The estimate never grows along a step, so the parent's caps the child's without changing it.
        const int h = graph.Estimate(region, frontier, std::min(bound - g, static_cast<int>(node.h)));
        if (g + h >= bound) return;
        if (g + h > layer) {
            File(g + h, g, Entry{parent, fresh, static_cast<std::uint8_t>(k)});
            return;
        }
        Add(Node{region, parent, static_cast<std::uint16_t>(g), static_cast<std::uint16_t>(h), fresh,
                 static_cast<std::uint8_t>(k), false});
    }

    // Stores a waiting child of depth g, unless its region was stored meanwhile by a path as short or its
    // parent was reached by a shorter path since, which makes the child again.
    std::uint32_t Store(const Entry& entry, int f, int g) {
        const Node& node = At(entry.node);
        if (node.g + 1 != g) return NONE;
        const Bits<W> region = node.region | (graph.FrontierOf(node.region) & graph.ColorMask(entry.move));
        const std::uint32_t found = Find(region);
        if (found != NONE && At(found).g <= g) return NONE;
        if (found != NONE) {
            Refile(found, entry.node, entry.move, entry.fresh, g);
            return NONE;
        }
        return Insert(Node{region, entry.node, static_cast<std::uint16_t>(g),
                           static_cast<std::uint16_t>(f - g), entry.fresh, entry.move, false});
    }

    std::uint16_t FreshOf(const Bits<W>& added) const {
        std::uint16_t fresh = 0;
        for (int c = 0; c < graph.ColorCount(); ++c) {
            fresh |= static_cast<std::uint16_t>(static_cast<int>((added & graph.ColorMask(c)).Any()) << c);
        }
        return fresh;
    }

    // A stored region reached by a shorter path: it takes the new path and waits for its turn again.
    void Refile(std::uint32_t found, std::uint32_t parent, int k, std::uint16_t fresh, int g) {
        Node& old = At(found);
        old.g = static_cast<std::uint16_t>(g);
        old.parent = parent;
        old.move = static_cast<std::uint8_t>(k);
        old.fresh = fresh;
        old.expanded = false;
        Push(found);
    }

    // The path is walked rather than indexed by g: a node re-reached by a shorter path keeps older children.
    void Record(std::uint32_t parent, int k) {
        best.assign(1, k);
        for (std::uint32_t i = parent; At(i).move != NO_MOVE; i = At(i).parent)
            best.push_back(At(i).move);
        std::reverse(best.begin(), best.end());
        bound = static_cast<int>(best.size());
    }

    // Memory. Every store that grows checks first that what the search holds, the old block included while
    // a new one is filled, stays within the limit; when it would not, the search stops (`full`) with the
    // bounds it has. Nodes live in chunks, so that they grow without copying and hold what they count.
    static constexpr std::size_t CHUNK_NODES = std::bit_floor((std::size_t{1} << 20) / sizeof(Node));
    static constexpr int CHUNK_SHIFT = std::countr_zero(CHUNK_NODES);

    std::size_t Held() const {
        return graph.Bytes() + chunks.size() * CHUNK_NODES * sizeof(Node) +
               slots.size() * sizeof(std::uint64_t) + buckets.capacity() * sizeof(buckets[0]) + bucketBytes;
    }

    bool Fits(std::size_t more) const { return Held() + more <= limits.memoryBytes; }

    bool Stop() {
        full = true;
        return false;
    }

    Node& At(std::uint32_t index) { return chunks[index >> CHUNK_SHIFT][index & (CHUNK_NODES - 1)]; }
    const Node& At(std::uint32_t index) const {
        return chunks[index >> CHUNK_SHIFT][index & (CHUNK_NODES - 1)];
    }

    // The buckets of one f, g from 0 to f, made when the f is first filed under.
    std::vector<Entry>& Bucket(int f, int g) {
        auto& row = buckets[static_cast<std::size_t>(f)];
        if (row.empty()) {
            row.resize(static_cast<std::size_t>(f + 1));
            bucketBytes += row.capacity() * sizeof(row[0]);
        }
        return row[static_cast<std::size_t>(g)];
    }

    void File(int f, int g, const Entry& entry) {
        auto& bucket = Bucket(f, g);
        if (bucket.size() == bucket.capacity()) {
            const std::size_t grown = std::max<std::size_t>(16, 2 * bucket.capacity());
            if (!Fits(grown * sizeof(Entry))) {
                Stop();
                return;
            }
            bucketBytes += (grown - bucket.capacity()) * sizeof(Entry);
            bucket.reserve(grown);
        }
        bucket.push_back(entry);
    }

    // Never below the f being searched, whose earlier buckets are done with.
    void Push(std::uint32_t index) {
        const Node& node = At(index);
        File(std::max(node.g + node.h, layer), node.g, Entry{index, 0, NO_MOVE});
    }

    void Add(const Node& node) {
        const std::uint32_t index = Insert(node);
        if (index != NONE) Push(index);
    }

    // An exhausted f is never filed under again.
    void Release(int f) {
        auto& row = buckets[static_cast<std::size_t>(f)];
        for (const auto& bucket : row)
            bucketBytes -= bucket.capacity() * sizeof(Entry);
        bucketBytes -= row.capacity() * sizeof(row[0]);
        std::vector<std::vector<Entry>>().swap(row);
    }

    // The transposition table: open addressing, each slot holding a node index and the high half of its
    // region's hash, which places the slot and is compared before the node is touched, so that most probes
    // and every rehash stay inside the table. A standard map would store every region a second time and
    // allocate per entry, which dominates the search's time. The table doubles at half full; when the
    // doubled table would not fit, it fills up to three quarters first.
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
        if (slots.empty()) return NONE;
        const std::size_t mask = slots.size() - 1;
        const std::uint32_t key = KeyOf(region);
        for (std::size_t i = key & mask; slots[i] != EMPTY_SLOT; i = (i + 1) & mask) {
            const std::uint64_t slot = slots[i];
            const auto index = static_cast<std::uint32_t>((slot >> 32) - 1);
            if (static_cast<std::uint32_t>(slot) == key && At(index).region == region) return index;
        }
        return NONE;
    }

    std::uint32_t Insert(const Node& node) {
        if (!MakeRoom()) return NONE;
        const auto index = static_cast<std::uint32_t>(nodeCount++);
        chunks.back().push_back(node);
        Place(SlotOf(index, KeyOf(node.region)));
        return index;
    }

    // Room for one more node in its chunk and in the table; false when the limit is reached.
    bool MakeRoom() {
        if (2 * (nodeCount + 1) > slots.size()) {
            const std::size_t size = std::max(FIRST_SLOTS, 2 * slots.size());
            if (Fits(size * sizeof(std::uint64_t))) {
                Rehash(size);
            } else if (4 * (nodeCount + 1) > 3 * slots.size()) {
                return Stop();
            }
        }
        if (chunks.empty() || chunks.back().size() == CHUNK_NODES) {
            if (!Fits(CHUNK_NODES * sizeof(Node))) return Stop();
            chunks.emplace_back().reserve(CHUNK_NODES);
        }
        return true;
    }

    void Place(std::uint64_t slot) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = static_cast<std::uint32_t>(slot) & mask;
        while (slots[i] != EMPTY_SLOT)
            i = (i + 1) & mask;
        slots[i] = slot;
    }

    void Rehash(std::size_t size) {
        std::vector<std::uint64_t> old(size, EMPTY_SLOT);
        old.swap(slots);
        for (std::uint64_t slot : old) {
            if (slot != EMPTY_SLOT) Place(slot);
        }
    }

    const Graph<W>& graph;
    const SolveLimits& limits;
    std::vector<std::vector<Node>> chunks;
    std::vector<std::uint64_t> slots;
    std::vector<std::vector<std::vector<Entry>>> buckets;  // by f, then g
    std::vector<int> best;
    int bound = 0;                // length of the best solution known; only shorter ones are searched
    int layer = 0;                // the f being searched
    bool full = false;            // the memory limit stopped the search
    std::size_t bucketBytes = 0;  // held by the buckets of every f
    std::size_t nodeCount = 0;
    std::size_t expanded = 0;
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

// Runs `work` with the narrowest bit-set width that holds every component of the board.
template <std::size_t I = 0, typename Work>
auto WithWidth(const ComponentGraph& graph, Work work) {
    constexpr int width = ComponentGraph::WIDTHS[I];
    if constexpr (I + 1 < ComponentGraph::WIDTHS.size()) {
        if (graph.Words() != width) return WithWidth<I + 1>(graph, work);
    }
    return work(std::integral_constant<int, width>{});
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
