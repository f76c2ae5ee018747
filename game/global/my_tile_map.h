#pragma once

#include "engine/math/vector2i.h"
#include "engine/scene2d/shapes2d.h"
#include "engine/scene2d/tile_map.h"
#include "game/zones/zone_data.h"

namespace game {

// The arena's floor: tile 0, an auto-tile whose sub-tiles are drawn by their priorities, in
// every cell of the arena, and its frame "Outline", a tile wider than the arena on every side.
// The run scene gives tile 0 the background's floor picture and the frame its outline colour.
class MyTileMap : public engine::TileMap {
public:
    static constexpr int FLOOR_TILE = 0;

    MyTileMap();

    engine::Rectangle2D* outline() const { return outline_; }

    // Sizes the frame and fills the zone's width by height cells with tile 0.
    void init(const ZoneData& zone);
    // Tile `my_id` in cell (x, y), unmirrored, with a sub-tile drawn by priority.
    void my_set_cell(int x, int y, int my_id);
    // A sub-tile of the tile, each with the chance of its priority over the sum of them; (0, 0),
    // with a line, for a tile that gives none a positive priority.
    engine::Vector2i get_subtile_with_priority(int my_id) const;

private:
    engine::Rectangle2D* outline_ = nullptr;
    mutable bool told_no_priority_ = false;
};

}  // namespace game
