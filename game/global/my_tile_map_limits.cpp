#include "game/global/my_tile_map_limits.h"

namespace game {

void MyTileMapLimits::init(const ZoneData& zone) {
    const auto right = static_cast<int>(zone.width + 1);
    const auto bottom = static_cast<int>(zone.height + 1);
    for (int x = 0; x <= right; ++x) {
        set_cell(x, 0, BORDER_TILE);
        set_cell(x, bottom, BORDER_TILE);
    }
    for (int y = 0; y <= bottom; ++y) {
        set_cell(0, y, BORDER_TILE);
        set_cell(right, y, BORDER_TILE);
    }
}

}  // namespace game
