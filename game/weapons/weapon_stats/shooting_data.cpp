/*
 * Turns weapon numbers and an attack speed fraction into the seconds of one attack. The melee
 * constructor first takes the maximum range as the distance; update_atk_duration can then replace
 * the strike for another distance, leaving the way back and the recoil as they were. The total is
 * computed from the fields at each call, so it follows such an update.
 */
#include "game/weapons/weapon_stats/shooting_data.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/effects/stat_reader.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace game {

double ShootingData::attack_speed(const WeaponStats& stats, const StatReader* run_stats,
                                  bool use_global_stats) {
    if (!use_global_stats || !run_stats) return 0.0;
    return (run_stats->get_stat("stat_attack_speed") + stats.attack_speed_mod) / 100.0;
}

MeleeShootingData::MeleeShootingData(const WeaponStats& stats, double atk_spd_)
    : ShootingData(atk_spd_), recoil_duration(stats.recoil_duration) {
    update_atk_duration(static_cast<double>(stats.max_range));
    back_duration = atk_spd > 0.0 ? BASE_ATK_DURATION / (1.0 + 3.0 * atk_spd) : BASE_ATK_DURATION;
}

double MeleeShootingData::get_range_factor(double distance) const {
    // A speed below 0 leaves the divisor at 70; it reaches its ceiling of 120 near a speed of
    // 2.14.
    const double divisor = engine::clampd(70.0 * (1.0 + atk_spd / 3.0), 70.0, 120.0);
    return std::max(0.0, distance / divisor);
}

void MeleeShootingData::update_atk_duration(double distance_to_target) {
    range_factor = get_range_factor(distance_to_target);
    // At speed 0 and distance 140 this is 0.2 + 2 x 0.15 = 0.5 s. The floor keeps the first part
    // positive from a speed of about 1.9 up.
    atk_duration = std::max(0.01, BASE_ATK_DURATION - atk_spd / 10.0) + range_factor * 0.15;
}

double MeleeShootingData::get_shooting_total_duration() const {
    return atk_duration / 2.0 + back_duration + recoil_duration;
}

RangedShootingData::RangedShootingData(const WeaponStats& stats, double atk_spd_)
    : ShootingData(atk_spd_) {
    atk_duration = 2.0 * stats.recoil_duration;
}

}  // namespace game
