#pragma once

#include <string_view>

#include "engine/math/vector2.h"

namespace engine {
class Node2D;
class Sprite;
}  // namespace engine

namespace game {

// What the kinds carry on their pivots, drawn by our content tools.
inline constexpr std::string_view FUSE_SPARK_PICTURE = "res://entities/units/enemies/009/spark.svg";
inline constexpr std::string_view BLADE_PICTURE = "res://entities/units/enemies/010/blade.svg";

// A picture hung on `holder` at `offset`, its texture loaded as it enters the tree.
engine::Sprite* add_carried_picture(engine::Node2D& holder, std::string_view picture,
                                    engine::Vector2 offset);

}  // namespace game
