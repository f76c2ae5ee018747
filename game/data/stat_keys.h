#pragma once

#include <array>
#include <string_view>

namespace game {

// The sixteen base stats: the keys that the temporary and linked layers, the stat gains and
// the upgrades know.
inline constexpr std::array<std::string_view, 16> BASE_STAT_KEYS = {
    "stat_max_hp",          "stat_armor",
    "stat_crit_chance",     "stat_luck",
    "stat_attack_speed",    "stat_elemental_damage",
    "stat_hp_regeneration", "stat_lifesteal",
    "stat_melee_damage",    "stat_percent_damage",
    "stat_dodge",           "stat_engineering",
    "stat_range",           "stat_ranged_damage",
    "stat_speed",           "stat_harvesting",
};

// The position of a base stat key, or -1 for any other key.
constexpr int base_stat_index(std::string_view key) {
    for (size_t i = 0; i < BASE_STAT_KEYS.size(); ++i)
        if (BASE_STAT_KEYS[i] == key) return static_cast<int>(i);
    return -1;
}

}  // namespace game
