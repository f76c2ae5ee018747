/*
 * Lays the floor and its frame. The constructor makes the frame once, shifted a tile up and left;
 * init then sizes it and fills the cells column by column. Each cell picks its sub-tile with the
 * engine's random generator, so the map must be able to reach its engine when filled.
 */
#include "game/global/my_tile_map.h"

#include "engine/engine.h"
#include "engine/scene2d/tile_set.h"
#include "game/singletons/utils.h"

namespace game {

namespace {
constexpr double OUTLINE_WIDTH = 12;
}

MyTileMap::MyTileMap() : engine::TileMap("TileMap") {
    outline_ = add_new<engine::Rectangle2D>("Outline");
    outline_->set_filled(false);
    outline_->set_outline_width(OUTLINE_WIDTH);
    outline_->set_position({-Utils::TILE_SIZE, -Utils::TILE_SIZE});
}

void MyTileMap::init(const ZoneData& zone) {
    const auto tile = static_cast<double>(Utils::TILE_SIZE);
    // A zone of 20 by 10 gets a frame of 22 by 12 tiles, from (-1, -1) to (21, 11).
    outline_->set_size(
        {tile * static_cast<double>(zone.width + 2), tile * static_cast<double>(zone.height + 2)});
    for (int64_t i = 0; i < zone.width; ++i) {
        for (int64_t j = 0; j < zone.height; ++j)
            my_set_cell(static_cast<int>(i), static_cast<int>(j), FLOOR_TILE);
    }
}

void MyTileMap::my_set_cell(int x, int y, int my_id) {
    set_cell(x, y, my_id, false, false, false, get_subtile_with_priority(my_id));
}

engine::Vector2i MyTileMap::get_subtile_with_priority(int my_id) const {
    const auto& tiles = get_tile_set();
    auto picked = tiles ? tiles->pick_subtile(my_id, engine_of(*this).rng()) : std::nullopt;
    if (picked) return *picked;
    // Logged once per map, since a fill would repeat the line for every cell.
    if (!told_no_priority_) {
        told_no_priority_ = true;
        engine_of(*this).log().error("floor: tile " + std::to_string(my_id) +
                                     " has no sub-tile of positive priority; its first is drawn");
    }
    return {0, 0};
}

}  // namespace game
