#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The pickup scenes the run scene instances, and the two collectors of a wave's end.
inline constexpr std::string_view GOLD_SCENE = "items/pickups/gold";
inline constexpr std::string_view GOLD_COIN_SCENE = "items/pickups/gold_coin";
inline constexpr std::string_view CONSUMABLE_SCENE = "items/pickups/consumable";
inline constexpr std::string_view GOLD_BAG_SCENE = "items/pickups/gold_bag";
inline constexpr std::string_view GOLD_COIN_BAG_SCENE = "items/pickups/gold_coin_bag";

void register_pickup_scenes(engine::SceneRegistry& scenes);

}  // namespace game
