/*
 * Closes the arena in with a one-tile ring of border cells and four solid walls behind its inner
 * edge. init draws the ring, then has the walls built from the same zone size, so the two agree.
 * Cell (0, 0) is the ring's corner, and the arena starts at (1, 1).
 */
#include "game/global/my_tile_map_limits.h"

#include <memory>

#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_body2d.h"
#include "game/overlap/collision_layers.h"
#include "game/singletons/utils.h"

namespace game {

void MyTileMapLimits::init(const ZoneData& zone) {
    // A zone 20 wide has its ring in columns 0 and 21, around arena columns 1 to 20.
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
    const auto tile = static_cast<double>(Utils::TILE_SIZE);
    build_walls(static_cast<double>(zone.width) * tile, static_cast<double>(zone.height) * tile);
}

void MyTileMapLimits::build_walls(double width, double height) {
    // A repeated init replaces the old walls instead of stacking a second set.
    if (walls_) remove_child(walls_).reset();
    walls_ = add_new<engine::Node2D>("Walls");
    const auto tile = static_cast<double>(Utils::TILE_SIZE);
    const double depth = WALL_DEPTH_TILES * tile;
    // In the ring's coordinates the arena runs from (tile, tile) to (tile + width, tile + height).
    const double left = tile, top = tile, right = tile + width, bottom = tile + height;
    struct Side {
        engine::Vector2 centre, size;
    };
    // Each centre lies half a depth outside its edge, so the wall's inner face falls exactly on
    // the arena's border. The extra two depths of length make neighbouring walls overlap, leaving
    // no gap at the corners.
    const Side sides[] = {
        {{(left + right) / 2, top - depth / 2}, {width + 2 * depth, depth}},
        {{(left + right) / 2, bottom + depth / 2}, {width + 2 * depth, depth}},
        {{left - depth / 2, (top + bottom) / 2}, {depth, height + 2 * depth}},
        {{right + depth / 2, (top + bottom) / 2}, {depth, height + 2 * depth}},
    };
    for (const Side& side : sides) {
        auto* wall = walls_->add_new<engine::StaticBody2D>("Wall");
        wall->set_collision_layer(collision_layers::bit(collision_layers::WALLS));
        // The wall scans for nothing itself; others meet it through its layer.
        wall->set_collision_mask(0);
        wall->set_position(side.centre);
        wall->add_new<engine::CollisionShape2D>(engine::Shape2D::rectangle(side.size));
    }
}

}  // namespace game
