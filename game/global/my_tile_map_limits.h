#pragma once

#include "engine/scene2d/tile_map.h"
#include "game/zones/zone_data.h"

namespace game {

// The ring of border tiles around the arena. The run scene places it one tile up and left of
// the floor, so that its cell (1, 1) lies on the floor's (0, 0) and the ring's inner edge is the
// arena's rectangle. Four walls ("Walls", static bodies on the walls' layer) lie under the
// ring and reach well beyond it, so that the units slide along its inner edge and no push
// carries one through.
class MyTileMapLimits : public engine::TileMap {
public:
    static constexpr int BORDER_TILE = 0;
    static constexpr int WALL_DEPTH_TILES = 4;  // beyond the ring's inner edge

    MyTileMapLimits() : engine::TileMap("TileMapLimits") {}

    // Tile 0 in the closed ring from (0, 0) to (width + 1, height + 1), corners included, and
    // the walls along its inner edge.
    void init(const ZoneData& zone);

    engine::Node2D* walls() const { return walls_; }

private:
    void build_walls(double width, double height);

    engine::Node2D* walls_ = nullptr;
};

}  // namespace game
