/*
 * Stores cells sparsely, keyed by grid position, and draws each one with a tile looked up in the
 * shared tile set. A cell holds just a tile id, a sub-tile and its orientation; the texture and
 * region are fetched from the set on every _draw. An empty cell has no entry at all, which is what
 * the getters and the used-cell queries rely on.
 */
#include "engine/scene2d/tile_map.h"

#include <algorithm>
#include <cmath>

#include "engine/scene2d/tile_set.h"

namespace engine {

void TileMap::set_tile_set(std::shared_ptr<TileSet> tile_set) {
    tile_set_ = std::move(tile_set);
    queue_redraw();
}

void TileMap::set_cell_size(Vector2 size) {
    cell_size_ = size;
    queue_redraw();
}

void TileMap::set_cell(int x, int y, int tile, bool flip_x, bool flip_y, bool transpose,
                       Vector2i subtile) {
    // Erasing, rather than storing INVALID_CELL, keeps emptied cells out of the used count and the
    // used rectangle.
    if (tile == INVALID_CELL) {
        cells_.erase({x, y});
    } else {
        cells_[{x, y}] = {tile, subtile, flip_x, flip_y, transpose};
    }
    queue_redraw();
}

int TileMap::get_cell(int x, int y) const {
    const Cell* c = get_cell_data(x, y);
    return c ? c->tile : INVALID_CELL;
}

const TileMap::Cell* TileMap::get_cell_data(int x, int y) const {
    auto it = cells_.find({x, y});
    return it == cells_.end() ? nullptr : &it->second;
}

Vector2i TileMap::get_cell_subtile(int x, int y) const {
    const Cell* c = get_cell_data(x, y);
    return c ? c->subtile : Vector2i();
}

std::vector<Vector2i> TileMap::get_used_cells() const {
    std::vector<Vector2i> out;
    out.reserve(cells_.size());
    for (const auto& [pos, cell] : cells_) out.push_back(pos);
    return out;
}

Rect2 TileMap::get_used_rect() const {
    if (cells_.empty()) return {};
    int x0 = cells_.begin()->first.x, x1 = x0, y0 = cells_.begin()->first.y, y1 = y0;
    for (const auto& [pos, cell] : cells_) {
        x0 = std::min(x0, pos.x);
        x1 = std::max(x1, pos.x);
        y0 = std::min(y0, pos.y);
        y1 = std::max(y1, pos.y);
    }
    // Both end cells are included, hence the + 1: used columns 2 to 5 give a width of 4, and a
    // single cell gives 1 x 1.
    return Rect2(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void TileMap::clear() {
    cells_.clear();
    queue_redraw();
}

Vector2 TileMap::map_to_world(Vector2i cell) const {
    return {cell.x * cell_size_.x, cell.y * cell_size_.y};
}

Vector2i TileMap::world_to_map(Vector2 point) const {
    // floor is needed left of and above the origin: with cells 64 wide, x = -10 gives -0.16 and so
    // column -1, where the cast alone would give 0.
    return {static_cast<int>(std::floor(point.x / cell_size_.x)),
            static_cast<int>(std::floor(point.y / cell_size_.y))};
}

void TileMap::_draw(DrawList& draw) {
    if (!tile_set_) return;
    for (const auto& [pos, cell] : cells_) {
        const TileSet::Tile* tile = tile_set_->tile(cell.tile);
        // An id the set does not know stays in its cell but draws nothing.
        if (!tile || !tile->texture) continue;
        Rect2 source = tile_set_->subtile_region(cell.tile, cell.subtile);
        Vector2 corner = map_to_world(pos);
        if (cell.transpose) {
            // Swap the axes: draw turned a quarter and mirrored, about the cell's corner.
            draw.set_transform(Transform2D({0, 1}, {1, 0}, corner));
            corner = {};
        }
        // The sides are exchanged ahead of the axis swap: a 64 x 32 cell gets a 32 x 64 rectangle
        // here, which the transform turns back into 64 x 32 on the grid.
        Rect2 dest(corner, cell.transpose ? Vector2{cell_size_.y, cell_size_.x} : cell_size_);
        // Under the swap the rectangle's x runs down the cell, so a vertical flip of the cell is a
        // mirroring along x here, and the other way round.
        bool fx = cell.transpose ? cell.flip_y : cell.flip_x;
        bool fy = cell.transpose ? cell.flip_x : cell.flip_y;
        if (fx) dest = {{dest.end().x, dest.position.y}, {-dest.size.x, dest.size.y}};
        if (fy) dest = {{dest.position.x, dest.end().y}, {dest.size.x, -dest.size.y}};
        draw.texture_region(tile->texture, dest, source);
        // Put back at once, or the next cell would be drawn under this cell's transform.
        if (cell.transpose) draw.set_transform(Transform2D());
    }
}

}  // namespace engine
