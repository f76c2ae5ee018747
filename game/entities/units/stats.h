#pragma once

#include <cstdint>

#include "engine/io/resource.h"

namespace game {

// The authored base numbers of a unit, set on its scene. The spawner may write a wave-unit
// row's numbers over them before the unit computes its own (each unit holds its own record).
class Stats : public engine::Resource {
public:
    enum class Tier { COMMON = 0, UNCOMMON = 1, RARE = 2, LEGENDARY = 3 };

    int64_t health = 1;
    double health_increase_each_wave = 1.0;  // after the first wave
    int64_t speed = 300;                     // units a second
    int64_t speed_randomization = 0;         // spread of each unit's own speed offset
    int64_t damage = 1;
    double damage_increase_each_wave = 1.0;
    // Written by the wave-unit rows and read by nothing: attacks keep their own cooldowns.
    double attack_cd = 30.0;
    int64_t value = 1;                // materials dropped
    double knockback_resistance = 0;  // share of knockback ignored, 0 to 1
    int64_t gold_spread = 0;          // extra scatter of dropped loot
    bool can_drop_consumables = true;
    double base_drop_chance = 0.01;
    double item_drop_chance = 0.01;
    Tier min_consumable_tier = Tier::COMMON;
    Tier max_consumable_tier = Tier::COMMON;
    int64_t armor = 0;
    double armor_increase_each_wave = 0.0;

    // Every number of `other` (a resource is not copied whole: it keeps its own path).
    void copy_numbers(const Stats& other) {
        health = other.health;
        health_increase_each_wave = other.health_increase_each_wave;
        speed = other.speed;
        speed_randomization = other.speed_randomization;
        damage = other.damage;
        damage_increase_each_wave = other.damage_increase_each_wave;
        attack_cd = other.attack_cd;
        value = other.value;
        knockback_resistance = other.knockback_resistance;
        gold_spread = other.gold_spread;
        can_drop_consumables = other.can_drop_consumables;
        base_drop_chance = other.base_drop_chance;
        item_drop_chance = other.item_drop_chance;
        min_consumable_tier = other.min_consumable_tier;
        max_consumable_tier = other.max_consumable_tier;
        armor = other.armor;
        armor_increase_each_wave = other.armor_increase_each_wave;
    }
};

// The numbers of a unit in force (or their ceiling). Reals assigned to whole fields are cut
// toward zero by the callers.
struct LiveStats {
    int64_t health = 0;
    int64_t speed = 0;
    int64_t damage = 0;
    int64_t armor = 0;
    double dodge = 0.0;  // a probability

    // Speed, damage, armour and dodge of the other, and its health unless `ignore_health`.
    void copy(const LiveStats& other, bool ignore_health = false) {
        if (!ignore_health) health = other.health;
        speed = other.speed;
        damage = other.damage;
        armor = other.armor;
        dodge = other.dodge;
    }
    void copy_stats(const Stats& stats) {
        health = stats.health;
        speed = stats.speed;
        damage = stats.damage;
    }
};

// How a hit is shown by the floating texts.
enum class HitType { NORMAL = 0, GOLD_ON_CRIT_KILL = 1 };

}  // namespace game
