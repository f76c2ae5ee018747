#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/effects/effect_context.h"

namespace game {

class RangedWeaponStats;

// The text arguments of the effects that fire projectiles on the player's behalf from their
// `weapon_stats`.
namespace projectile_fields {

// The count, the effective damage of the numbers, their effective bounce plus 1, the icons of
// their scaling stats; only the count while no weapon service answers.
std::vector<std::string> args(const EffectContext& context, int64_t count,
                              const RangedWeaponStats* stats);

}  // namespace projectile_fields

}  // namespace game
