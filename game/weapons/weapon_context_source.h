#pragma once

#include "engine/core/node.h"
#include "game/weapons/weapon_context.h"

namespace game {

// The context of the weapons on the ring, filled from the services of the tree that `any` is
// in (null parts for the services it does not hold).
WeaponContext weapon_context(const engine::Node& any);

}  // namespace game
