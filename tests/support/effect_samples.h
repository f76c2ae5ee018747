/*
 * Builds filled-in effects and matches them against the effect registry, so that a test can run
 * through the effect classes with data worth comparing. Small helpers make the objects,
 * effect_samples files one under each content type, and one_of_each_effect walks the registry and
 * picks the sample for each class it finds. The registry decides what is covered and in which
 * order, so a newly registered class needs a sample here under the same type name. Each call
 * builds new effects, and only the starting item passed in is shared.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/effects/burn_chance_effect.h"
#include "game/effects/class_bonus_effects.h"
#include "game/effects/convert_stat_effect.h"
#include "game/effects/deal_damage_effects.h"
#include "game/effects/effect_registry.h"
#include "game/effects/gain_stat_for_every_stat_effect.h"
#include "game/effects/healing_effect.h"
#include "game/effects/hp_cap_effect.h"
#include "game/effects/item_exploding_effect.h"
#include "game/effects/pacifist_effect.h"
#include "game/effects/projectile_effect.h"
#include "game/effects/remove_speed_effect.h"
#include "game/effects/replace_effects.h"
#include "game/effects/starting_item_effect.h"
#include "game/effects/stat_effect.h"
#include "game/effects/stat_gains_modification_effect.h"
#include "game/effects/structure_effects.h"
#include "game/effects/weapon_bonus_effect.h"
#include "game/effects/weapon_gain_effect.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/projectiles/projectile_scenes.h"
#include "support/game_fixture.h"

namespace test_support {

// A fresh T, filled in by `fill`.
template <class T>
std::shared_ptr<T> make(const std::function<void(T&)>& fill) {
    // T needs a default constructor, and `fill` runs before this returns, so lambdas may capture
    // locals by reference. T is always named by the caller, which makes the `auto&` of a lambda a
    // T&. An empty `fill` would throw std::bad_function_call.
    auto e = std::make_shared<T>();
    fill(*e);
    return e;
}

namespace samples {

// Weapon numbers with a single scaling entry: numbers(3, "stat_ranged_damage", 0.5) has damage 3
// and the one pair of that stat and 0.5. Each call makes a new object, so one sample can change
// its numbers without touching another's.
inline std::shared_ptr<game::RangedWeaponStats> numbers(int64_t damage, const std::string& scaling,
                                                        double factor) {
    auto s = std::make_shared<game::RangedWeaponStats>();
    s->damage = damage;
    s->scaling_stats = {{scaling, factor}};
    return s;
}

inline std::shared_ptr<game::BurningEffect> burning(std::shared_ptr<game::BurningData> data) {
    auto b = std::make_shared<game::BurningEffect>();
    // The effect takes over the pointer and not a copy of the data, so a caller that keeps its own
    // pointer shares the data with the effect.
    b->burning_data = std::move(data);
    return b;
}

}  // namespace samples

// One instance of every effect class of the game, by content type, with its fields away from
// their defaults so that a field lost on the way shows; its scenes are the game's own.
// `starting_item` is what the starting-item effect gives.
inline std::map<std::string, std::shared_ptr<game::Effect>> effect_samples(
    const std::shared_ptr<game::ItemData>& starting_item) {
    using namespace game;
    using samples::burning;
    using samples::numbers;
    // The map is sorted by type name, so the order of the lines below does not matter. A name used
    // twice would keep only the later sample.
    std::map<std::string, std::shared_ptr<Effect>> out;
    out["Effect"] = make_effect("stat_armor", 3);
    out["NullEffect"] =
        make<NullEffect>([](auto& e) { e.key = "gold_on_crit_kill", e.value = 20; });
    // All five values are given here, with a burning type as the last. Other samples give four or
    // three and leave the rest to the constructor.
    out["BurningEffect"] =
        burning(std::make_shared<BurningData>(0.5, 3, 4, 1, BurningType::ENGINEERING));
    out["ExplodingEffect"] = make<ExplodingEffect>([](auto& e) {
        e.chance = 0.4, e.explosion_scene = PLAYER_EXPLOSION_SCENE, e.scale = 1.5;
        e.base_smoke_amount = 30, e.sound_db_mod = -4;
    });
    out["GainStatEveryKilledEnemiesEffect"] = make<GainStatEveryKilledEnemiesEffect>(
        [](auto& e) { e.stat = "stat_harvesting", e.stat_nb = 2, e.value = 25; });
    out["ProjectilesOnHitEffect"] = make<ProjectilesOnHitEffect>([](auto& e) {
        e.value = 2, e.auto_target_enemy = true;
        // The stats object has to exist before the next line writes through it.
        e.weapon_stats = std::make_shared<RangedWeaponStats>();
        e.weapon_stats->damage = 4, e.weapon_stats->bounce = 1;
    });
    // The only sample with nothing filled in, so it stands for the class alone.
    out["SlowInZoneEffect"] = std::make_shared<SlowInZoneEffect>();
    out["WeaponStackEffect"] = make<WeaponStackEffect>([](auto& e) {
        e.weapon_stacked_name = "weapon_nailer", e.weapon_stacked_id = "nailer";
        e.stat_displayed_name = "stat_range", e.stat_name = "max_range", e.value = 10;
    });
    out["ProjectileEffect"] = make<ProjectileEffect>([](auto& e) {
        e.key = "projectiles_on_death", e.value = 2, e.auto_target_enemy = true;
        e.weapon_stats = numbers(3, "stat_ranged_damage", 0.5);
    });
    out["AlienEyesEffect"] = make<AlienEyesEffect>([](auto& e) {
        e.key = "alien_eyes", e.value = 4, e.weapon_stats = numbers(5, "stat_elemental_damage", 1);
    });
    out["BurnChanceEffect"] = make<BurnChanceEffect>(
        [](auto& e) { e.burning_data = std::make_shared<BurningData>(0.25, 2, 3, 1); });
    out["ClassBonusEffect"] = make<ClassBonusEffect>(
        [](auto& e) { e.weapon_class = WeaponClass::GUN, e.value = 5, e.percent = true; });
    out["ClassDamageEffect"] =
        make<ClassDamageEffect>([](auto& e) { e.weapon_class = WeaponClass::HEAVY, e.value = 15; });
    // The key and the effect key hold different texts, and the value and the percentage different
    // numbers, so two swapped fields show as well as a lost one.
    out["ConvertStatEffect"] = make<ConvertStatEffect>([](auto& e) {
        e.key = "materials", e.effect_key = "convert_stats_end_of_wave", e.value = 5;
        e.pct_converted = 10;
    });
    // This class and the two after it fill the same fields, so each gets its own chance and value:
    // 5 and 50, 10 and 40, 20 and 100. A mix-up between them then shows.
    out["DealDamageWhenDeathEffect"] = make<DealDamageWhenDeathEffect>(
        [](auto& e) { e.chance = 5, e.value = 50, e.stat = "stat_luck"; });
    out["DealDamageWhenPickupGoldEffect"] = make<DealDamageWhenPickupGoldEffect>(
        [](auto& e) { e.chance = 10, e.value = 40, e.stat = "stat_luck"; });
    out["DealDamageWhenPickupGoldEffect2"] = make<DealDamageWhenPickupGoldEffect2>(
        [](auto& e) { e.chance = 20, e.value = 100, e.stat = "stat_luck"; });
    out["GainStatForEveryStatEffect"] = make<GainStatForEveryStatEffect>([](auto& e) {
        e.key = "stat_armor", e.value = 1, e.stat_scaled = "materials", e.nb_stat_scaled = 10;
    });
    out["HealingEffect"] = make<HealingEffect>([](auto& e) { e.value = 3; });
    out["HpCapEffect"] = make<HpCapEffect>([](auto& e) { e.value = 30; });
    out["ItemExplodingEffect"] = make<ItemExplodingEffect>([](auto& e) {
        e.key = "explode_on_death", e.chance = 0.25, e.stats = numbers(10, "stat_ranged_damage", 1);
        e.explosion_scene = PLAYER_EXPLOSION_SCENE;
    });
    out["PacifistEffect"] = make<PacifistEffect>([](auto& e) { e.key = "pacifist", e.value = 50; });
    out["RemoveSpeedEffect"] =
        make<RemoveSpeedEffect>([](auto& e) { e.value = 10, e.max_removed = 30; });
    out["ReplaceEffect"] =
        make<ReplaceEffect>([](auto& e) { e.key = "max_weapon_tier", e.value = 2; });
    out["TierEffect"] = make<TierEffect>([](auto& e) { e.key = "min_weapon_tier", e.value = 1; });
    out["StartingItemEffect"] = make<StartingItemEffect>(
        [&](auto& e) { e.key = "starting_item", e.value = 2, e.item = starting_item; });
    out["StatEffect"] = make<StatEffect>([](auto& e) {
        e.key = "stat_armor", e.value = 3, e.effect_key = "temp_stats_while_not_moving";
    });
    out["StatGainsModificationEffect"] = make<StatGainsModificationEffect>([](auto& e) {
        // A negative value, so that a lost sign shows too.
        e.value = -20, e.stat_displayed = "stat_armor";
        e.stats_modified = {"stat_armor", "stat_dodge"};
    });
    // What the three structure samples have in common. It takes the base class, so the turrets can
    // be passed as well. It also creates the stats, which is why each sample calls it first and
    // only then changes them.
    auto structure = [](StructureEffect& e, std::string_view scene) {
        e.value = 3, e.spawn_cooldown = 10, e.spawn_on_player = true, e.scene = scene;
        e.stats = numbers(10, "stat_engineering", 1);
    };
    out["StructureEffect"] = make<StructureEffect>([&](auto& e) {
        structure(e, LANDMINE_SCENE);
        // An effect inside an effect: the nested list has to survive with its entry's class and
        // key.
        e.effects = {make<NullEffect>([](auto& m) { m.key = "gold_on_crit_kill"; })};
    });
    out["TurretEffect"] = make<TurretEffect>([&](auto& e) {
        structure(e, TURRET_SCENE);
        e.shooting_animation_speed = 1.5, e.stats->nb_projectiles = 2, e.stats->bounce = 1;
    });
    out["TurretFlameEffect"] = make<TurretFlameEffect>([&](auto& e) {
        structure(e, FLAME_TURRET_SCENE);
        e.shooting_animation_speed = 1.5;
        // This replaces the scaling list set by the helper, so the flame turret ends with the
        // single factor 0.5 in place of 1.
        e.stats->scaling_stats = {{"stat_engineering", 0.5}};
        e.effects = {burning(std::make_shared<BurningData>(1.0, 3, 4))};
    });
    out["WeaponBonusEffect"] = make<WeaponBonusEffect>(
        [](auto& e) { e.weapon_id = "nailer", e.weapon_name = "weapon_nailer", e.value = 3; });
    out["WeaponGainEffect"] = make<WeaponGainEffect>([](auto& e) {
        e.key = "stat_melee_damage", e.value = 2, e.stat = "stat_melee_damage";
        e.weapon_modified = "melee";
    });
    return out;
}

// The samples of every class `registry` holds, in its order, by content type. A class without
// a sample, or whose sample is of another class, fails the test.
inline std::vector<std::pair<std::string, std::shared_ptr<game::Effect>>> one_of_each_effect(
    const game::EffectRegistry& registry, const std::shared_ptr<game::ItemData>& starting_item) {
    auto all = effect_samples(starting_item);
    std::vector<std::pair<std::string, std::shared_ptr<game::Effect>>> out;
    for (const game::EffectClass& c : registry.classes()) {
        // The registry's type name is the key. A sample whose class is not registered is passed
        // over without a word.
        auto found = all.find(c.json_type);
        if (found == all.end()) {
            // The failure does not stop the loop, so one run names every class that lacks a
            // sample. The result is then shorter than the registry.
            ADD_FAILURE() << "no sample of " << c.json_type;
            continue;
        }
        // Made only to learn which class the registry creates under this name. The comparison is
        // of the exact class, so a TurretFlameEffect filed as "TurretEffect" would fail although
        // both are structures.
        const std::shared_ptr<game::Effect> fresh = c.create();
        EXPECT_EQ(typeid(*found->second), typeid(*fresh)) << c.json_type;
        // A sample of the wrong class is still handed back, as the check above only records the
        // failure.
        out.emplace_back(c.json_type, found->second);
    }
    return out;
}

}  // namespace test_support
