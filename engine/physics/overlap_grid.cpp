/*
 * Finds the owners whose shapes overlap. build sets the large shapes apart, sizes a uniform grid
 * for the rest and files them by centre with a counting sort over layer grid and cell. find then
 * takes each seer through the cells its box can reach and through the large list, and leaves
 * sorted, unique pairs. find works on what the last build left and reads shapes again by index, so
 * build must come first and the array must keep its order in between.
 */
#include "engine/physics/overlap_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/growing_fill.h"

namespace engine {
namespace {

constexpr double LARGE_FACTOR = 4.0;  // shapes this many times the median size are large
constexpr double MIN_CELL = 1.0;

// The comparisons are strict, so boxes that only share an edge do not touch.
bool boxes_touch(const PlacedShape& a, const PlacedShape& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

double box_size(const PlacedShape& s) { return std::max(s.hi.x - s.lo.x, s.hi.y - s.lo.y); }

}  // namespace

void OverlapGrid::build(const std::vector<PlacedShape>& shapes, const std::vector<uint32_t>& seen) {
    large_.clear();
    entries_.clear();
    // Zero columns tell find that there is no grid. This holds through both early returns below,
    // the second of which can leave large_ filled.
    cols_ = rows_ = 0;
    if (seen.empty()) return;

    scratch_.clear();
    for (uint32_t i : seen) scratch_.push_back(box_size(shapes[i]));
    auto mid = scratch_.begin() + static_cast<long>(scratch_.size() / 2);
    // Puts the median at mid without a full sort, taking the upper middle one of an even count.
    // Sizes 10, 10, 12 and 200 give 12 and a limit of 48, so the 200 counts as large.
    std::nth_element(scratch_.begin(), mid, scratch_.end());
    const double large = std::max(*mid * LARGE_FACTOR, MIN_CELL);

    double cell = MIN_CELL;
    constexpr double FAR = std::numeric_limits<double>::infinity();
    Vector2 lo{FAR, FAR}, hi{-FAR, -FAR};
    size_t small = 0;
    for (uint32_t i : seen) {
        const PlacedShape& s = shapes[i];
        const double size = box_size(s);
        if (size > large) {
            large_.push_back(i);
            continue;
        }
        ++small;
        // The cell must be at least as wide as the widest small shape: find relies on none
        // reaching more than half a cell from its centre.
        cell = std::max(cell, size);
        lo = {std::min(lo.x, s.geom.center.x), std::min(lo.y, s.geom.center.y)};
        hi = {std::max(hi.x, s.geom.center.x), std::max(hi.y, s.geom.center.y)};
    }
    if (small == 0) return;

    // Keep the grid to a few cells per shape, however spread out the shapes are.
    const double max_cells = 4.0 * static_cast<double>(small) + 1024.0;
    for (;;) {
        // With 100 small shapes the limit is 1424 cells. Centres spread over 490 by 390 at cell 10
        // need 50 * 40 = 2000, so the cell grows to 15, which needs 33 * 27 = 891. Growing never
        // breaks the half-cell rule.
        double c = std::floor((hi.x - lo.x) / cell) + 1, r = std::floor((hi.y - lo.y) / cell) + 1;
        if (c * r <= max_cells) break;
        cell *= 1.5;
    }
    cell_ = cell;
    origin_ = lo;
    cols_ = static_cast<int>((hi.x - lo.x) / cell) + 1;
    rows_ = static_cast<int>((hi.y - lo.y) / cell) + 1;

    const size_t cells = static_cast<size_t>(cols_) * static_cast<size_t>(rows_);
    cells_ = cells;
    grid_layers_.clear();
    cell_of_.clear();
    for (uint32_t i : seen) {
        const PlacedShape& s = shapes[i];
        if (box_size(s) > large) {
            // A marker for large shapes keeps cell_of_ in step with seen, which the fill below
            // walks by the same index.
            cell_of_.push_back(UINT32_MAX);
            continue;
        }
        int cx = std::min(cols_ - 1, static_cast<int>((s.geom.center.x - lo.x) / cell));
        int cy = std::min(rows_ - 1, static_cast<int>((s.geom.center.y - lo.y) / cell));
        cell_of_.push_back(layer_grid(s.layer) * static_cast<uint32_t>(cells) +
                           static_cast<uint32_t>(cy * cols_ + cx));
    }
    const size_t keys = grid_layers_.size() * cells;
    // One start more than there are cells, so that the last cell has an end too. Counts go in one
    // place up, and the running sum makes them starts: counts 2, 0, 3 become 0, 2, 2, 5.
    fill_growing(cell_start_, keys + 1, 0u);
    for (uint32_t c : cell_of_) {
        if (c != UINT32_MAX) ++cell_start_[c + 1];
    }
    for (size_t c = 0; c < keys; ++c) cell_start_[c + 1] += cell_start_[c];
    entries_.resize(small);
    // Fill by walking the cell starts forward, then shift them back.
    for (size_t k = 0; k < seen.size(); ++k) {
        uint32_t c = cell_of_[k];
        if (c == UINT32_MAX) continue;
        const PlacedShape& s = shapes[seen[k]];
        double radius = s.geom.kind == ShapeGeometry::Kind::CIRCLE ? s.geom.radius : -1.0;
        entries_[cell_start_[c]++] = {s.geom.center, radius, seen[k], s.layer, s.owner, s.serial};
    }
    // The fill moved each start to its cell's end, so 0, 2, 2, 5 now reads 2, 2, 5, 5; moving all
    // up one place restores it. Going from the top down reads each value before it is overwritten.
    for (size_t c = keys; c > 0; --c) cell_start_[c] = cell_start_[c - 1];
    cell_start_[0] = 0;
}

// Grids go by the whole layer value, not by single bits: layers 1 and 3 get a grid each although
// they share a bit.
uint32_t OverlapGrid::layer_grid(uint32_t layer) {
    const size_t own = std::min(grid_layers_.size(), MAX_LAYER_GRIDS);
    for (size_t g = 0; g < own; ++g) {
        if (grid_layers_[g] == layer) return static_cast<uint32_t>(g);
    }
    // A grid of its own while there is room, else the grid of the rest (made at the first).
    if (grid_layers_.size() <= MAX_LAYER_GRIDS) grid_layers_.push_back(0);
    // A new grid takes the layer as it is; the shared last one gathers the bits of all its layers,
    // so find can skip it only when the mask shares none of them.
    grid_layers_.back() |= layer;
    return static_cast<uint32_t>(grid_layers_.size() - 1);
}

void OverlapGrid::test(const PlacedShape& seer, const PlacedShape& other,
                       std::vector<OverlapPair>& out) {
    if (!boxes_touch(seer, other)) return;
    // Counted after the box check, so only pairs given the exact test are included.
    ++candidates_;
    if (shapes_overlap(seer.geom, other.geom))
        out.push_back({overlap_key(seer.serial, other.serial), seer.owner, other.owner});
}

void OverlapGrid::sort_run(std::vector<OverlapPair>& out, size_t start) {
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
              [](const OverlapPair& a, const OverlapPair& b) { return a.key < b.key; });
}

void OverlapGrid::find(const std::vector<PlacedShape>& shapes, const std::vector<uint32_t>& seers,
                       std::vector<OverlapPair>& out) {
    out.clear();
    candidates_ = 0;
    const double reach = cell_ * 0.5;  // no small shape reaches farther from its centre
    // Seers come in serial order, so the pairs need sorting only within each seer's run (its
    // shapes' pairs together): a crowd's pairs come in runs of dozens.
    size_t run_start = 0;
    uint32_t run_serial = 0;
    for (uint32_t si : seers) {
        const PlacedShape& s = shapes[si];
        if (s.serial != run_serial) {
            sort_run(out, run_start);
            run_start = out.size();
            run_serial = s.serial;
        }
        const bool seer_circle = s.geom.kind == ShapeGeometry::Kind::CIRCLE;
        const uint64_t seer_key = overlap_key(s.serial, 0);
        if (cols_ > 0) {
            // floor sends a place left of or above the grid to a negative cell, where a cast would
            // cut -0.4 to 0. After the clamping, a seer wholly off the grid has a start past its
            // end, and the loops do not run.
            int x0 = static_cast<int>(std::floor((s.lo.x - reach - origin_.x) / cell_));
            int x1 = static_cast<int>(std::floor((s.hi.x + reach - origin_.x) / cell_));
            int y0 = static_cast<int>(std::floor((s.lo.y - reach - origin_.y) / cell_));
            int y1 = static_cast<int>(std::floor((s.hi.y + reach - origin_.y) / cell_));
            x0 = std::max(x0, 0);
            y0 = std::max(y0, 0);
            x1 = std::min(x1, cols_ - 1);
            y1 = std::min(y1, rows_ - 1);
            for (size_t g = 0; g < grid_layers_.size() && x0 <= x1; ++g) {
                if (!(s.mask & grid_layers_[g])) continue;
                const size_t base = g * cells_;
                for (int y = y0; y <= y1; ++y) {
                    // Cells of a row are stored side by side, so one run covers the row: with 5
                    // columns, row 1 and x from 1 to 3, it goes from start 6 to start 9.
                    const uint32_t begin = cell_start_[base + static_cast<size_t>(y * cols_ + x0)];
                    const uint32_t end =
                        cell_start_[base + static_cast<size_t>(y * cols_ + x1 + 1)];
                    for (uint32_t k = begin; k < end; ++k) {
                        const Entry& e = entries_[k];
                        // The layer is tested again because the shared grid mixes layers.
                        if (e.owner == s.owner || !(s.mask & e.layer)) continue;
                        if (seer_circle && e.radius >= 0.0) {
                            ++candidates_;
                            double r = s.geom.radius + e.radius;
                            // Squares avoid the root. Circles that just touch do not overlap:
                            // radii 3 and 2 at distance 5 give 25 < 25, which is false.
                            if (s.geom.center.distance_squared_to(e.center) < r * r)
                                out.push_back({seer_key | e.serial, s.owner, e.owner});
                        } else {
                            test(s, shapes[e.shape], out);
                        }
                    }
                }
            }
        }
        // Large shapes are in no cell, so each seer goes through them all, even when there is no
        // grid.
        for (uint32_t li : large_) {
            const PlacedShape& o = shapes[li];
            if (o.owner == s.owner || !(s.mask & o.layer)) continue;
            test(s, o, out);
        }
    }
    // The last run has no later seer to close it.
    sort_run(out, run_start);
    // Owners with several shapes can meet more than once; sorting has put their equal keys side by
    // side, as unique needs.
    out.erase(
        std::unique(out.begin(), out.end(),
                    [](const OverlapPair& a, const OverlapPair& b) { return a.key == b.key; }),
        out.end());
}

}  // namespace engine
