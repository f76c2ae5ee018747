#pragma once

#include "engine/scene2d/tile_map.h"
#include "game/zones/zone_data.h"

namespace game {

// The ring of border tiles around the arena. The run scene places it one tile up and left of
// the floor, so that its cell (1, 1) lies on the floor's (0, 0) and the ring's inner edge is the
// arena's rectangle.
class MyTileMapLimits : public engine::TileMap {
public:
    static constexpr int BORDER_TILE = 0;

    MyTileMapLimits() : engine::TileMap("TileMapLimits") {}

    // Tile 0 in the closed ring from (0, 0) to (width + 1, height + 1), corners included.
    void init(const ZoneData& zone);
};

}  // namespace game
