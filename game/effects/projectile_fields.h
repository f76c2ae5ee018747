#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/effects/effect_context.h"

namespace engine {
class ResourceLoader;
}

namespace game {

class RangedWeaponStats;

// The two fields of the effects that fire projectiles on the player's behalf (`weapon_stats`,
// `auto_target_enemy`): their text arguments, stored form and authored form.
namespace projectile_fields {

// The count, the effective damage of the numbers, their effective bounce plus 1, the icons of
// their scaling stats; only the count while no weapon service answers.
std::vector<std::string> args(const EffectContext& context, int64_t count,
                              const RangedWeaponStats* stats);
// Writes the fields into a stored form; "weapon_stats" only when there are numbers.
void write(engine::Dictionary& d, const std::shared_ptr<RangedWeaponStats>& stats,
           bool auto_target_enemy);
// Takes the fields a stored form holds; the numbers come back as new ranged numbers.
void read_stored(const engine::Dictionary& saved, std::shared_ptr<RangedWeaponStats>& stats,
                 bool& auto_target_enemy);
void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader,
               std::shared_ptr<RangedWeaponStats>& stats, bool& auto_target_enemy);

}  // namespace projectile_fields

}  // namespace game
