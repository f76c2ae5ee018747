/*
 * Holds tiles by id and answers which part of a texture a tile or sub-tile covers. The setters go
 * through create_tile, so they may come in any order and make the tile when it is new; the queries
 * never add one. Sub-tile regions, the grid and the random pick all build on tile_get_region and
 * the sub-tile size, and a size that is not positive on both axes makes the tile a plain one.
 */
#include "engine/scene2d/tile_set.h"

#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace engine {

// An existing tile is returned unchanged. Map elements do not move, so the reference holds while
// other tiles are added and ends when this one is removed.
TileSet::Tile& TileSet::create_tile(int id) { return tiles_[id]; }

const TileSet::Tile* TileSet::tile(int id) const {
    auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : &it->second;
}

TileSet::Tile* TileSet::tile(int id) {
    auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : &it->second;
}

void TileSet::tile_set_texture(int id, std::shared_ptr<Texture> texture) {
    create_tile(id).texture = std::move(texture);
}

void TileSet::tile_set_region(int id, const Rect2& region) { create_tile(id).region = region; }

Rect2 TileSet::tile_get_region(int id) const {
    const Tile* t = tile(id);
    if (!t) return {};
    if (t->region.size.x > 0 && t->region.size.y > 0) return t->region;
    return t->texture ? Rect2({}, t->texture->size()) : Rect2();
}

void TileSet::autotile_set_subtile_size(int id, Vector2 size) {
    create_tile(id).subtile_size = size;
}

Vector2 TileSet::autotile_get_subtile_size(int id) const {
    const Tile* t = tile(id);
    return t ? t->subtile_size : Vector2();
}

void TileSet::autotile_set_subtile_priority(int id, Vector2i subtile, int priority) {
    create_tile(id).priorities[subtile] = priority;
}

int TileSet::autotile_get_subtile_priority(int id, Vector2i subtile) const {
    const Tile* t = tile(id);
    if (!t) return 0;
    auto it = t->priorities.find(subtile);
    // An unset priority counts as 1, so a sub-tile is left out of the pick only by setting 0 or
    // less.
    return it == t->priorities.end() ? 1 : it->second;
}

Vector2i TileSet::autotile_grid(int id) const {
    Vector2 sub = autotile_get_subtile_size(id);
    if (sub.x <= 0 || sub.y <= 0) return {1, 1};
    Rect2 region = tile_get_region(id);
    // Fractions are cut off: a region 70 wide with sub-tiles of 32 has 2 columns. A region smaller
    // than one sub-tile gives 0, which leaves pick_subtile an empty pool.
    return {static_cast<int>(region.size.x / sub.x), static_cast<int>(region.size.y / sub.y)};
}

std::optional<Vector2i> TileSet::pick_subtile(int id, RandomNumberGenerator& rng) const {
    if (!tile(id)) return std::nullopt;
    Vector2i grid = autotile_grid(id);
    std::vector<Vector2i> pool;
    for (int x = 0; x < grid.x; ++x) {
        for (int y = 0; y < grid.y; ++y) {
            int priority = autotile_get_subtile_priority(id, {x, y});
            // In a 2 x 1 grid with priorities 3 and unset, the first sub-tile fills three of the
            // four places in the pool.
            for (int k = 0; k < priority; ++k) pool.push_back({x, y});
        }
    }
    if (pool.empty()) return std::nullopt;
    return pool[rng.pick_index(pool.size())];
}

Rect2 TileSet::subtile_region(int id, Vector2i subtile) const {
    Rect2 region = tile_get_region(id);
    Vector2 sub = autotile_get_subtile_size(id);
    if (sub.x <= 0 || sub.y <= 0) return region;
    // With a region starting at (64, 0) and sub-tiles of 32 x 32, sub-tile (2, 1) starts at (128,
    // 32).
    return {region.position + Vector2{subtile.x * sub.x, subtile.y * sub.y}, sub};
}

}  // namespace engine
