#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/shape2d.h"

namespace engine {

// A shape placed for the overlap search, with what the search needs of its owner.
struct PlacedShape {
    ShapeGeometry geom;
    Vector2 lo, hi;       // the axis-aligned box around it
    uint32_t owner = 0;   // shapes of one owner never meet each other
    uint32_t serial = 0;  // the owner's place in the report order
    uint32_t layer = 0;
    uint32_t mask = 0;

    void place(const ShapeGeometry& g) {
        geom = g;
        const Vector2 half = g.aabb_half();
        lo = g.center - half;
        hi = g.center + half;
    }
};

// Two owners whose shapes overlap, the seer's mask seeing the other's layer. The key orders
// pairs by the seer's serial, then the other's.
struct OverlapPair {
    uint64_t key;
    uint32_t seer;  // owners
    uint32_t seen;
};

inline uint64_t overlap_key(uint32_t seer_serial, uint32_t seen_serial) {
    return static_cast<uint64_t>(seer_serial) << 32 | seen_serial;
}

// The overlap search over placed shapes, with no knowledge of nodes. The shapes that can be
// seen go into a uniform grid, its cells as wide as the largest of them; shapes far larger
// than usual go in a list of their own, so one huge area does not make every cell huge. Each
// seer then looks at the cells its box covers. Each cell keeps its shapes by layer, so that a
// seer passes over those its mask cannot see without a look (a crowd's own hurtboxes, piled
// in the cells around the player, are nothing to the crowd's contact hitboxes). Buffers are
// kept from search to search.
class OverlapGrid {
public:
    // Sorts the `seen` shapes (indices into `shapes`) into the grid.
    void build(const std::vector<PlacedShape>& shapes, const std::vector<uint32_t>& seen);
    // The owner pairs of the `seers` shapes (indices into `shapes`, by serial) with the seen
    // ones they overlap: sorted by key, each pair once.
    void find(const std::vector<PlacedShape>& shapes, const std::vector<uint32_t>& seers,
              std::vector<OverlapPair>& out);

    double cell_size() const { return cols_ > 0 ? cell_ : 0.0; }
    // Pairs of shapes that the last search gave the exact test.
    size_t candidates() const { return candidates_; }

private:
    // A seen shape as a cell holds it: enough for the usual circle test without going back to
    // the shape.
    struct Entry {
        Vector2 center;
        double radius = 0.0;  // negative for a box
        uint32_t shape = 0;
        uint32_t layer = 0;
        uint32_t owner = 0;
        uint32_t serial = 0;
    };

    void test(const PlacedShape& seer, const PlacedShape& other, std::vector<OverlapPair>& out);

    // Up to this many layers get a grid of their own; beyond them, one more grid takes the
    // rest, its seers testing each shape's layer.
    static constexpr size_t MAX_LAYER_GRIDS = 16;

    uint32_t layer_grid(uint32_t layer);
    // Sorts the pairs from `start` on by key.
    static void sort_run(std::vector<OverlapPair>& out, size_t start);

    std::vector<uint32_t> large_;
    std::vector<double> scratch_;
    // Entries by layer grid, then by cell: the entries of grid g's cell c are those from
    // cell_start_[g * cells + c] to cell_start_[g * cells + c + 1].
    std::vector<uint32_t> cell_start_;
    std::vector<uint32_t> cell_of_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> grid_layers_;  // the layer of each grid (the rest's: all of theirs)
    Vector2 origin_;
    double cell_ = 1.0;
    int cols_ = 0, rows_ = 0;
    size_t cells_ = 0;
    size_t candidates_ = 0;
};

}  // namespace engine
