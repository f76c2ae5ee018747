#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/io/resource.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2i.h"

namespace engine {

class RandomNumberGenerator;
class Texture;

// The tiles a TileMap draws, by id: a region of a texture each. An auto-tile's region is a grid
// of sub-tiles of `subtile_size`; each sub-tile has a priority (1 unless set), and a cell
// placed without a sub-tile of its own gets one drawn with chances in proportion to them.
class TileSet : public Resource {
public:
    struct Tile {
        std::shared_ptr<Texture> texture;
        Rect2 region;          // empty: the whole texture
        Vector2 subtile_size;  // zero: not an auto-tile
        std::map<Vector2i, int> priorities;
    };

    Tile& create_tile(int id);
    bool has_tile(int id) const { return tiles_.count(id) > 0; }
    void remove_tile(int id) { tiles_.erase(id); }
    const Tile* tile(int id) const;
    Tile* tile(int id);

    void tile_set_texture(int id, std::shared_ptr<Texture> texture);
    void tile_set_region(int id, const Rect2& region);
    // The tile's region, or the whole texture when none is set.
    Rect2 tile_get_region(int id) const;

    void autotile_set_subtile_size(int id, Vector2 size);
    Vector2 autotile_get_subtile_size(int id) const;
    void autotile_set_subtile_priority(int id, Vector2i subtile, int priority);
    int autotile_get_subtile_priority(int id, Vector2i subtile) const;
    // Columns and rows of sub-tiles in the tile's region (1 x 1 for a plain tile).
    Vector2i autotile_grid(int id) const;
    // A sub-tile drawn by priority: each sub-tile goes into a pool as often as its priority,
    // column by column, and one element of the pool is drawn. None when all priorities are 0.
    std::optional<Vector2i> pick_subtile(int id, RandomNumberGenerator& rng) const;

    // The region of the texture that a cell showing `subtile` of tile `id` draws.
    Rect2 subtile_region(int id, Vector2i subtile) const;

private:
    std::map<int, Tile> tiles_;
};

}  // namespace engine
