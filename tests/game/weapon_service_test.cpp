// The weapon service: effective numbers from authored numbers and the run's stats, burning,
// scaling stats, and projectiles and explosions spawned at once or at the end of the frame.
#include "game/weapons/weapon_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/scene2d/particles2d.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/global/random_enemy_source.h"
#include "game/overlap/hitbox.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/singletons/sound_manager_2d.h"
#include "support/game_fixture.h"

namespace {

using game::MeleeWeaponStats;
using game::RangedWeaponStats;
using game::WeaponClass;
using game::WeaponStats;

// Numbers of a shot away from the defaults.
std::shared_ptr<RangedWeaponStats> shot_numbers() {
    // Each call builds a fresh record, so a test may change its numbers without touching
    // another's.
    auto s = std::make_shared<RangedWeaponStats>();
    s->damage = 9;
    s->accuracy = 0.8;
    s->crit_chance = 0.2;
    s->crit_damage = 2.0;
    s->knockback = 6;
    s->effect_scale = 0.5;
    s->projectile_speed = 1000;
    s->is_healing = true;
    // Chance 0.5, damage 3, duration 2. The chance is above zero on purpose of the checks below: a
    // projectile's own numbers must read 0.0 while its hitbox shares this very record.
    s->burning_data = std::make_shared<game::BurningData>(0.5, 3, 2);
    return s;
}

// Tests fill the run's effects table first and then ask the service for numbers. A result is a
// record of its own, so after another table change the service has to be called again to see the
// difference.
class WeaponServiceTest : public test_support::GameTest {
protected:
    game::WeaponService& weapons() { return get<game::WeaponService>(); }
    void set(const char* key, double value) { run().effects.set(key, value); }
    // Adds to the list instead of replacing it, so entries pile up within a test and bonuses
    // pushed earlier still count in later calculations.
    void push(const char* list, engine::Array entry) {
        run().effects[list].as_array().push_back(std::move(entry));
    }

    // A current scene for what the service spawns.
    engine::Node2D* main_scene() {
        // Makes the scene on the first call and hands back the same one afterwards. Until a test
        // calls this there is no current scene, which SpawningFailsWithALine depends on for its
        // first check.
        if (!tree().current_scene()) {
            tree().change_scene_to(std::make_unique<engine::Node2D>("Main"));
            step();
        }
        // The cast is unchecked. It holds because the scene put in above is a Node2D; a test that
        // sets a current scene of another kind must not use this helper.
        return static_cast<engine::Node2D*>(tree().current_scene());
    }

    // GoogleTest builds a new fixture object for each test, so a test that changes these numbers,
    // such as the projectile scene or the sounds, leaves the others with the authored values.
    std::shared_ptr<RangedWeaponStats> shot_numbers_ = shot_numbers();
};

// The caller picks chance, damage and duration; spread 7 and the ENGINEERING type are fixed so
// that carrying them over would show. With burning_spread at 1, a kept spread would come out as 8
// instead of 1.
std::shared_ptr<game::BurningEffect> burning_effect(double chance, double damage,
                                                    int64_t duration) {
    auto e = std::make_shared<game::BurningEffect>();
    e->burning_data = std::make_shared<game::BurningData>(chance, damage, duration, 7,
                                                          game::BurningType::ENGINEERING);
    return e;
}

// Each row starts from the default numbers of its kind, changes them with its base function, fills
// the effects table and checks one field of the result. To add a rule, add a row; the loop at the
// end needs no change.
TEST_F(WeaponServiceTest, WorkedNumbers) {
    enum Kind { MELEE, RANGED, STRUCTURE };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> table;  // effects-table entries
        // Runs on the authored record before the service sees it, so it stands for what a weapon's
        // data would say.
        std::function<void(WeaponStats&)> base;             // changes to the default numbers
        // STRUCTURE is no record type of its own: it uses ranged numbers with the service's
        // structure flag set.
        Kind kind;
        // Looked up by name through get_number, so it must be a number field of the record that
        // the row's kind produces.
        const char* field;
        double expected;
        // Last and defaulted, so rows for weapons that don't explode can leave it out.
        bool exploding = false;
    };
    // Rows with this keep the defaults, and the expected value is default plus stat. Critical
    // chance: 0.03 + 10 / 100 = 0.13, while a structure takes its own stat instead, 0.03 + 20 /
    // 100 = 0.23. Piercing reduction: 0.5 - 20 / 100 = 0.3, and 0.5 - 60 / 100 stops at 0.
    auto none = [](WeaponStats&) {};
    // A ranged weapon takes the whole range stat, 150 + 100 = 250; a melee weapon takes half, 150
    // + 50 = 200. At -200 the sums would be -50 and 50, but the results stop at 25 for ranged and
    // 125 for melee. A structure stays at 150 either way.
    auto range_150 = [](WeaponStats& s) { s.max_range = 150; };
    // With melee damage 5.5 and percent damage 10: 10 + 5.5 is cut to 15, and 15 x 1.1 = 16.5
    // rounds to 17. Charge damage 100 doubles what scaling adds, not the base: 10 + 5 x 2 = 20.
    // Explosion damage 50 gives 10 x 1.5 = 15, but just for a weapon with an exploding effect.
    auto damage_10 = [](WeaponStats& s) { s.damage = 10; };
    // For RANGED and STRUCTURE rows only: the cast is unchecked and a melee record has no such
    // field. The speed grows with the range stat up to double: 150 gives 3000 x 1.5 = 4500, 300
    // gives 6000, and 500 still gives 6000.
    auto speed_with_range = [](WeaponStats& s) {
        static_cast<RangedWeaponStats&>(s).increase_projectile_speed_with_range = true;
    };
    // Cooldown starts at 60. Positive attack speed divides, 60 / 1.5 = 40; negative multiplies, 60
    // x 1.5 = 90; the result never goes under 2. The cooldown stat divides too, 60 / 1.2 = 50, and
    // at -100 and -250, where 1 + stat / 100 is zero or less, the result is 6000. Recoil goes 25 /
    // 1.5 = 16.67, cut to 16, and slow attacks don't lengthen it.
    const Case cases[] = {
        // Cooldown with attack speed and the cooldown stat.
        {"attack speed +50", {{"stat_attack_speed", 50}}, none, RANGED, "cooldown", 40},
        {"attack speed -50", {{"stat_attack_speed", -50}}, none, RANGED, "cooldown", 90},
        {"attack speed +1000", {{"stat_attack_speed", 1000}}, none, RANGED, "cooldown", 5},  // 5.45
                                                                                             // cut
        {"no attack speed below 2", {{"stat_attack_speed", 100000}}, none, MELEE, "cooldown", 2},
        {"cooldown stat 20", {{"stat_cooldown", 20}}, none, RANGED, "cooldown", 50},
        {"cooldown stat -100", {{"stat_cooldown", -100}}, none, RANGED, "cooldown", 6000},
        {"cooldown stat -250", {{"stat_cooldown", -250}}, none, MELEE, "cooldown", 6000},
        {"a structure ignores attack speed",
         {{"stat_attack_speed", 50}},
         none,
         STRUCTURE,
         "cooldown",
         60},
        {"recoil shortens with attack speed",
         {{"stat_attack_speed", 50}},
         none,
         RANGED,
         "recoil",
         16},
        {"recoil stays with slow attacks",
         {{"stat_attack_speed", -50}},
         none,
         RANGED,
         "recoil",
         25},
        // Range by kind.
        {"ranged range +100", {{"stat_range", 100}}, range_150, RANGED, "max_range", 250},
        {"melee range +100", {{"stat_range", 100}}, range_150, MELEE, "max_range", 200},
        {"ranged range -200", {{"stat_range", -200}}, range_150, RANGED, "max_range", 25},
        {"melee range -200", {{"stat_range", -200}}, range_150, MELEE, "max_range", 125},
        {"structure range +100", {{"stat_range", 100}}, range_150, STRUCTURE, "max_range", 150},
        {"structure range -200", {{"stat_range", -200}}, range_150, STRUCTURE, "max_range", 150},
        {"no min range",
         {{"no_min_range", 1}},
         [](WeaponStats& s) { s.min_range = 100; },
         RANGED,
         "min_range",
         0},
        // Damage with scaling stats and rounding.
        {"scaling cut, then percent rounded",
         {{"stat_melee_damage", 5.5}, {"stat_percent_damage", 10}},
         damage_10,
         MELEE,
         "damage",
         17},
        {"negative damage becomes 1", {{"stat_melee_damage", -30}}, damage_10, MELEE, "damage", 1},
        {"percent -200 leaves 1", {{"stat_percent_damage", -200}}, damage_10, RANGED, "damage", 1},
        {"a structure has no percent damage",
         {{"stat_percent_damage", 50}},
         damage_10,
         STRUCTURE,
         "damage",
         10},
        {"charge damage raises the scaling",
         {{"stat_melee_damage", 5}, {"bull_explosion_damage", 100}},
         damage_10,
         MELEE,
         "damage",
         20},
        {"explosion damage of an exploding weapon",
         {{"explosion_damage", 50}},
         damage_10,
         MELEE,
         "damage",
         15,
         true},
        {"explosion damage of a plain weapon",
         {{"explosion_damage", 50}},
         damage_10,
         MELEE,
         "damage",
         10},
        // Critical chance, lifesteal, knockback.
        {"crit chance",
         {{"stat_crit_chance", 10}, {"stat_structure_crit_chance", 20}},
         none,
         RANGED,
         "crit_chance",
         0.13},
        {"structure crit chance",
         {{"stat_crit_chance", 10}, {"stat_structure_crit_chance", 20}},
         none,
         STRUCTURE,
         "crit_chance",
         0.23},
        {"lifesteal",
         {{"stat_lifesteal", 5}},
         [](WeaponStats& s) { s.lifesteal = 0.1; },
         RANGED,
         "lifesteal",
         0.15},
        {"structure lifesteal",
         {{"stat_lifesteal", 5}},
         [](WeaponStats& s) { s.lifesteal = 0.1; },
         STRUCTURE,
         "lifesteal",
         0.1},
        {"knockback",
         {{"knockback", 3}},
         [](WeaponStats& s) { s.knockback = 5; },
         MELEE,
         "knockback",
         8},
        {"knockback never below 0",
         {{"knockback", -9}},
         [](WeaponStats& s) { s.knockback = 5; },
         MELEE,
         "knockback",
         0},
        // Projectile speed, piercing and bounce.
        {"speed with range 150",
         {{"stat_range", 150}},
         speed_with_range,
         RANGED,
         "projectile_speed",
         4500},
        {"speed with range 300",
         {{"stat_range", 300}},
         speed_with_range,
         RANGED,
         "projectile_speed",
         6000},
        {"speed with range 500",
         {{"stat_range", 500}},
         speed_with_range,
         RANGED,
         "projectile_speed",
         6000},
        {"speed without the flag", {{"stat_range", 150}}, none, RANGED, "projectile_speed", 3000},
        {"piercing reduction -20",
         {{"piercing_damage", 20}},
         none,
         RANGED,
         "piercing_dmg_reduction",
         0.3},
        {"piercing reduction -60",
         {{"piercing_damage", 60}},
         none,
         RANGED,
         "piercing_dmg_reduction",
         0.0},
        {"piercing",
         {{"piercing", 2}},
         [](WeaponStats& s) { static_cast<RangedWeaponStats&>(s).piercing = 1; },
         RANGED,
         "piercing",
         3},
        {"bounce reduction", {{"bounce_damage", 20}}, none, RANGED, "bounce_dmg_reduction", 0.3},
        {"bounce", {{"bounce", 1}}, none, RANGED, "bounce", 1},
    };
    for (const Case& c : cases) {
        // Clears what the previous row put in the table; without it the stats of all earlier rows
        // would add up in this one.
        run().reset();
        for (const auto& [key, value] : c.table) set(key, value);
        std::vector<std::shared_ptr<game::Effect>> effects;
        // The effect's own numbers don't matter here. Its presence in the list is what makes
        // explosion damage count.
        if (c.exploding) effects.push_back(std::make_shared<game::ExplodingEffect>());
        // Declared outside the branches because the base record in each ends with its branch,
        // while the result is read afterwards.
        std::shared_ptr<WeaponStats> out;
        if (c.kind == MELEE) {
            MeleeWeaponStats base;
            c.base(base);
            out = weapons().init_melee_stats(&base, "w", {WeaponClass::GUN}, effects);
        } else {
            RangedWeaponStats base;
            c.base(base);
            out = weapons().init_ranged_stats(&base, "w", {WeaponClass::GUN}, effects,
                                              c.kind == STRUCTURE);
        }
        // Stops the test on a field name the record doesn't know, since the next line dereferences
        // the lookup.
        ASSERT_TRUE(out->get_number(c.field)) << c.what;
        // A tolerance is needed because sums such as 0.03 + 0.1 aren't exact in binary floating
        // point. Whole-number fields pass through the same check as doubles.
        EXPECT_NEAR(*out->get_number(c.field), c.expected, 1e-9) << c.what;
    }
}

// Sets authored fields away from their defaults and sees which ones reach the effective record.
// Some are carried over and some are not, so code that holds only the effective numbers can't read
// everything the weapon was authored with.
TEST_F(WeaponServiceTest, TheEffectiveNumbersAreANewRecordOfTheKind) {
    MeleeWeaponStats melee;
    melee.damage = 12;
    melee.alternate_attack_type = true;
    melee.deal_dmg_on_return = true;
    melee.attack_type = game::MeleeAttackType::SWEEP;
    melee.custom_on_cooldown_sprite = "res://cooling.svg";
    melee.shooting_sounds = {"res://a.wav"};
    set("stat_melee_damage", 3);
    auto out = weapons().init_melee_stats(&melee);
    EXPECT_EQ(melee.damage, 12);  // the authored numbers never change
    EXPECT_EQ(out->damage, 12 + 3);
    EXPECT_TRUE(out->alternate_attack_type);
    EXPECT_TRUE(out->deal_dmg_on_return);  // carried so the description names it
    // The base says SWEEP, yet the effective record reads THRUST: the attack type is not carried
    // over, and neither is the cooldown sprite below.
    EXPECT_EQ(out->attack_type, game::MeleeAttackType::THRUST);
    EXPECT_EQ(out->custom_on_cooldown_sprite, "");
    EXPECT_EQ(out->shooting_sounds, melee.shooting_sounds);

    // The common part gives melee numbers for a melee base and ranged numbers otherwise.
    EXPECT_TRUE(std::dynamic_pointer_cast<MeleeWeaponStats>(weapons().init_base_stats(melee)));
    // A plain WeaponStats is neither kind, and it falls on the ranged side.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<RangedWeaponStats>(weapons().init_base_stats(WeaponStats())));

    RangedWeaponStats ranged;
    ranged.nb_projectiles = 3;
    ranged.projectile_spread = 0.4;
    ranged.projectile_scene = "projectiles/other";
    ranged.increase_projectile_speed_with_range = true;
    auto shot = weapons().init_ranged_stats(&ranged);
    EXPECT_EQ(shot->nb_projectiles, 3);
    EXPECT_DOUBLE_EQ(shot->projectile_spread, 0.4);
    EXPECT_EQ(shot->projectile_scene, "projectiles/other");
    // The flag acts while the speed is worked out, as the speed rows of WorkedNumbers show, and is
    // not carried into the result.
    EXPECT_FALSE(shot->increase_projectile_speed_with_range);
    // Without base numbers, the defaults of the kind.
    EXPECT_EQ(weapons().init_ranged_stats()->projectile_speed, 3000);
    EXPECT_EQ(weapons().init_melee_stats()->max_range, 150);
}

// A weapon bonus names a weapon id, a field and an amount. A class bonus names a class, a field,
// an amount and whether that amount is a percentage. Entries for another weapon or class carry
// large amounts, 100 and 1000, so that counting one by mistake would be plain in the damage.
TEST_F(WeaponServiceTest, WeaponAndClassBonuses) {
    RangedWeaponStats base;
    base.damage = 10;
    base.lifesteal = 0.1;
    push("weapon_bonus", engine::Array{"nailer", "damage", 5});
    push("weapon_bonus", engine::Array{"other", "damage", 100});
    push("weapon_bonus", engine::Array{"nailer", "piercing", 2});
    // The percentage applies after the flat weapon bonus. In the other order the damage would be
    // 10 x 1.5 + 5 = 20 instead of 22.
    push("weapon_class_bonus",
         engine::Array{static_cast<int64_t>(WeaponClass::GUN), "damage", 50, true});
    // For lifesteal the amount is in hundredths: 0.1 + 10 / 100 = 0.2. Damage and range take a
    // flat amount as it stands.
    push("weapon_class_bonus",
         engine::Array{static_cast<int64_t>(WeaponClass::GUN), "lifesteal", 10, false});
    push("weapon_class_bonus",
         engine::Array{static_cast<int64_t>(WeaponClass::GUN), "max_range", 50, false});
    push("weapon_class_bonus",
         engine::Array{static_cast<int64_t>(WeaponClass::BLADE), "damage", 1000, false});
    // An unknown field is skipped with a log line, and the other bonuses still apply.
    push("weapon_class_bonus",
         engine::Array{static_cast<int64_t>(WeaponClass::GUN), "no_such_field", 1, false});
    // One matching class is enough: no entry names TOOL, and the GUN entries count although GUN
    // comes second.
    auto out = weapons().init_ranged_stats(&base, "nailer", {WeaponClass::TOOL, WeaponClass::GUN});
    EXPECT_EQ(out->damage, 22);  // (10 + 5) x 1.5 = 22.5, cut in the whole field
    EXPECT_NEAR(out->lifesteal, 0.2, 1e-12);
    EXPECT_EQ(out->max_range, 200);
    EXPECT_EQ(out->piercing, 2);  // a bonus on a ranged field counts too
    EXPECT_TRUE(eng().log().captured("no number field \"no_such_field\""));
    // An attack-speed bonus of the weapon alone.
    push("weapon_bonus", engine::Array{"nailer", "attack_speed_mod", 50});
    // No classes are passed this time, so the class bonuses drop out. The weapon's own attack
    // speed gives 60 / 1.5 = 40, and the result keeps the modifier itself as 50.
    out = weapons().init_ranged_stats(&base, "nailer");
    EXPECT_EQ(out->cooldown, 40);
    EXPECT_DOUBLE_EQ(out->attack_speed_mod, 50.0);
}

// Copies are matched by the weapon id shared across tiers, and the bonus is the value times the
// copies held beyond the first.
TEST_F(WeaponServiceTest, WeaponStackingCountsTheOtherCopies) {
    auto stack = std::make_shared<game::WeaponStackEffect>();
    stack->weapon_stacked_id = "nailer";
    stack->value = 2;
    RangedWeaponStats base;
    base.damage = 10;
    auto nailer = test_support::make_weapon("nailer_1", "nailer");
    // Another item and another tier, but the same weapon id "nailer", so it counts as a copy.
    auto nailer_2 = test_support::make_weapon("nailer_2", "nailer", {WeaponClass::GUN},
                                              game::WeaponType::RANGED, game::Tier::UNCOMMON);
    // With no copy held the count beyond the first must stop at zero; a plain 0 - 1 would give 10
    // - 2 = 8.
    EXPECT_EQ(weapons().init_ranged_stats(&base, "nailer", {}, {stack})->damage, 10);  // none held
    run().weapons = {nailer};
    EXPECT_EQ(weapons().init_ranged_stats(&base, "nailer", {}, {stack})->damage, 10);  // held once
    // The same weapon object is listed twice and counts twice, since slots are counted and not
    // distinct objects. The rivet gun adds nothing.
    run().weapons = {nailer, nailer_2, nailer,
                     test_support::make_weapon("rivet_gun_1", "rivet_gun")};
    EXPECT_EQ(weapons().init_ranged_stats(&base, "nailer", {}, {stack})->damage,
              14);  // three copies: +2 x 2
}

TEST_F(WeaponServiceTest, Burning) {
    // Chance 0.2, damage 3, duration 4. These serve as the whole burning of a weapon that has
    // none, but give just their damage to one that has its own.
    run().effects.set("burn_chance", std::make_shared<game::BurningData>(0.2, 3, 4));
    set("stat_elemental_damage", 2);
    set("stat_percent_damage", 50);
    set("burning_spread", 1);

    // A weapon without burning of its own takes the run's, then elemental and percent damage.
    auto plain = weapons().init_ranged_stats(nullptr)->burning_data;
    EXPECT_DOUBLE_EQ(plain->chance, 0.2);
    EXPECT_DOUBLE_EQ(plain->damage, 8);  // (3 + 2) x 1.5 = 7.5, rounded
    EXPECT_EQ(plain->duration, 4);
    EXPECT_EQ(plain->spread, 1);

    // Its own burning keeps its chance and duration, adds the run's damage, starts without spread.
    auto own =
        weapons().init_melee_stats(nullptr, "", {}, {burning_effect(0.5, 4, 3)})->burning_data;
    EXPECT_DOUBLE_EQ(own->chance, 0.5);
    EXPECT_DOUBLE_EQ(own->damage, 14);  // (4 + 3 + 2) x 1.5 = 13.5, rounded
    EXPECT_EQ(own->duration, 3);
    // The 1 comes from the run's burning_spread; the 7 authored in the effect is dropped. The
    // authored ENGINEERING type is likewise replaced by ELEMENTAL below.
    EXPECT_EQ(own->spread, 1);
    EXPECT_EQ(own->type, game::BurningType::ELEMENTAL);

    // A structure with a burning of its own gets neither the elemental nor the percent damage.
    auto structure = weapons()
                         .init_ranged_stats(nullptr, "", {}, {burning_effect(0.5, 4, 3)}, true)
                         ->burning_data;
    // The run's burning damage still counts for a structure: 4 + 3 = 7. With elemental and percent
    // damage it would have been 14.
    EXPECT_DOUBLE_EQ(structure->damage, 7);
    // The run-wide burning's text: not merged with the run's record.
    const game::BurningData global(0.1, 2, 3);
    // Elemental and percent damage still apply: (2 + 2) x 1.5 = 6. Merging with the run's record
    // would add its 3 a second time and give 10.5, rounded to 11.
    auto text = weapons().init_burning_data(&global, true);
    EXPECT_DOUBLE_EQ(text->chance, 0.1);
    EXPECT_DOUBLE_EQ(text->damage, 6);
    EXPECT_DOUBLE_EQ(global.damage, 2);  // the base is copied

    // Nothing burns without a chance anywhere; the damage still never drops below 1.
    run().reset();
    // No base, no effect and no run burning still yields a record, so callers can read its chance
    // without a null check.
    auto none = weapons().init_burning_data();
    EXPECT_DOUBLE_EQ(none->chance, 0.0);
    EXPECT_DOUBLE_EQ(none->damage, 1.0);
}

TEST_F(WeaponServiceTest, ScalingStats) {
    set("stat_melee_damage", 4);
    set("stat_engineering", 10);
    // Each stat is multiplied by its factor and the products are added: 4 x 1.0 + 10 x 0.25 = 6.5.
    // The sum is not rounded at this stage.
    const game::ScalingStats pairs{{"stat_melee_damage", 1.0}, {"stat_engineering", 0.25}};
    EXPECT_DOUBLE_EQ(weapons().get_scaling_stats_value(pairs), 6.5);
    // One image tag per pair, in the order of the pairs and with nothing between them. The two
    // literals are joined into one string by the language.
    EXPECT_EQ(weapons().get_scaling_stats_icons(pairs),
              "[img=40x40]res://items/stats/icons/stat_melee_damage_small.svg[/img]"
              "[img=40x40]res://items/stats/icons/stat_engineering_small.svg[/img]");
}

// ---- spawning

// A projectile scene that notes where it stood when it entered the scene, and with what numbers.
class RecordingProjectile : public game::PlayerProjectile {
public:
    using game::PlayerProjectile::PlayerProjectile;
    // Starts at a place no test spawns at, so a projectile that never began its use can't pass for
    // one that entered at (0, 0).
    engine::Vector2 position_on_entry{-1, -1};
    bool had_numbers_on_entry = false;

protected:
    // Notes the state at the moment of entry, because by the time a test looks, a deferred spawn
    // has already been placed and given its numbers. The base version is not called.
    void begin_use() override {
        position_on_entry = get_position();
        had_numbers_on_entry = weapon_stats != nullptr;
    }
};

// Stands in for the enemy spawner: gives back whatever enemy the test sets, null meaning none, and
// remembers which unit it was told to leave out. It owns neither node.
class SpawnerDouble : public game::RandomEnemySource {
public:
    engine::Node2D* enemy = nullptr;
    const engine::Node* asked_to_ignore = nullptr;
    engine::Node2D* get_rand_enemy(const engine::Node* ignore_unit) override {
        asked_to_ignore = ignore_unit;
        return enemy;
    }
};

// Without the deferred flag the projectile is in the scene and fully set up when the call returns,
// so nothing is flushed or stepped before the checks.
TEST_F(WeaponServiceTest, SpawnsAProjectileAtOnce) {
    engine::Node2D* scene = main_scene();
    auto marker = std::make_shared<game::NullEffect>();
    marker->key = std::string(game::NullEffect::BOUNCE_ON_CRIT);
    marker->value = 2;
    const RangedWeaponStats& numbers = *shot_numbers_;
    // The angle is in radians and y grows with the sine: at pi / 2 and speed 1000 the velocity is
    // (0, 1000). Its x is compared with a tolerance because the cosine of the rounded pi / 2 isn't
    // exactly zero.
    auto* p = weapons().spawn_projectile(std::numbers::pi / 2, numbers, {100, 50}, {0, -1}, false,
                                         {marker});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->get_parent(), scene);
    EXPECT_EQ(p->get_name(), "BulletProjectile");  // the default scene
    EXPECT_EQ(p->get_position(), engine::Vector2(100, 50));
    EXPECT_EQ(p->spawn_position, engine::Vector2(100, 50));
    EXPECT_NEAR(p->velocity.x, 0.0, 1e-9);
    EXPECT_NEAR(p->velocity.y, 1000.0, 1e-9);
    EXPECT_NEAR(p->get_rotation(), std::numbers::pi / 2, 1e-12);
    // Its own copy of the numbers, whose burning starts afresh; the hit burns with the numbers'.
    ASSERT_TRUE(p->weapon_stats);
    EXPECT_EQ(p->weapon_stats->damage, 9);
    EXPECT_DOUBLE_EQ(p->weapon_stats->burning_data->chance, 0.0);
    EXPECT_EQ(p->hitbox()->damage, 9);
    EXPECT_DOUBLE_EQ(p->hitbox()->accuracy, 0.8);
    EXPECT_DOUBLE_EQ(p->hitbox()->crit_chance, 0.2);
    EXPECT_DOUBLE_EQ(p->hitbox()->crit_damage, 2.0);
    // The same record, not an equal one: the hitbox shares the burning of the numbers passed in,
    // while the projectile's own copy has a fresh one with chance 0.
    EXPECT_EQ(p->hitbox()->burning_data, numbers.burning_data);
    EXPECT_TRUE(p->hitbox()->is_healing);
    EXPECT_EQ(p->hitbox()->knockback_direction, engine::Vector2(0, -1));
    EXPECT_DOUBLE_EQ(p->hitbox()->knockback_amount, 6);
    EXPECT_DOUBLE_EQ(p->hitbox()->effect_scale, 0.5);
    // Its own copies of the effects: using one up leaves the weapon's.
    ASSERT_EQ(p->hitbox()->effects.size(), 1u);
    // Compares pointers, so an equal value in the same object would fail here.
    EXPECT_NE(p->hitbox()->effects[0], marker);
    p->hitbox()->effects[0]->value -= 1;
    EXPECT_EQ(marker->value, 2);
    EXPECT_EQ(p->hitbox()->effects[0]->get_id(), "weapon_null");
}

TEST_F(WeaponServiceTest, DeferredSpawnsComeAtTheEndOfTheFrameInCallOrder) {
    engine::Node2D* scene = main_scene();
    // The service makes projectiles by scene name, so the recording class has to be registered
    // under a name before the numbers can point to it.
    eng().scenes().add("test/recording",
                       [] { return std::make_unique<RecordingProjectile>("Recording"); });
    RangedWeaponStats& numbers = *shot_numbers_;
    numbers.projectile_scene = "test/recording";
    auto boom = std::make_shared<game::ExplodingEffect>();
    boom->explosion_scene = "projectiles/explosion/player_explosion";

    // A deferred spawn already returns its projectile, though the node has no parent until the
    // queue runs. The explosion between the two shows that both kinds of spawn share one queue and
    // keep their order.
    auto* first = weapons().spawn_projectile(0.0, numbers, {10, 10}, {}, true);
    weapons().explode(*boom, {20, 20}, 5, 1.0, 0.0, 1.5, nullptr);
    auto* second = weapons().spawn_projectile(0.0, numbers, {30, 30}, {}, true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(scene->get_child_count(), 0u);  // nothing before the end of the frame
    EXPECT_FALSE(first->is_inside_tree());

    // Runs the waiting calls without stepping a frame, so the projectiles have not flown on when
    // their positions are checked.
    tree().deferred().flush();
    ASSERT_EQ(scene->get_child_count(), 3u);
    EXPECT_EQ(scene->get_child(0), first);
    EXPECT_TRUE(dynamic_cast<game::PlayerExplosion*>(scene->get_child(1)));
    EXPECT_EQ(scene->get_child(2), second);
    // Deferred: added first, then placed and given its numbers.
    auto* recorded = static_cast<RecordingProjectile*>(first);
    // It entered at (0, 0), not at (10, 10). Code run on entry therefore can't rely on the
    // position or the numbers of a deferred projectile.
    EXPECT_EQ(recorded->position_on_entry, engine::Vector2(0, 0));
    EXPECT_FALSE(recorded->had_numbers_on_entry);
    EXPECT_EQ(first->get_position(), engine::Vector2(10, 10));
    EXPECT_EQ(first->hitbox()->damage, 9);
    EXPECT_TRUE(first->weapon_stats);

    // At once: placed before it enters the scene.
    auto* now =
        static_cast<RecordingProjectile*>(weapons().spawn_projectile(0.0, numbers, {40, 40}));
    EXPECT_EQ(now->position_on_entry, engine::Vector2(40, 40));
}

// Each failure returns null, so callers must check the pointer before they use it.
TEST_F(WeaponServiceTest, SpawningFailsWithALine) {
    const RangedWeaponStats numbers;
    EXPECT_EQ(weapons().spawn_projectile(0.0, numbers, {}), nullptr);  // no current scene yet
    EXPECT_TRUE(eng().log().captured("no current scene"));
    main_scene();
    RangedWeaponStats odd;
    // This scene exists but holds an explosion, which separates the wrong kind of scene from an
    // unknown name.
    odd.projectile_scene = "projectiles/explosion/player_explosion";
    EXPECT_EQ(weapons().spawn_projectile(0.0, odd, {}), nullptr);
    EXPECT_TRUE(eng().log().captured("gives no player projectile"));
    odd.projectile_scene = "no/such/scene";
    // Even a deferred spawn reports a bad scene at the call, not when the queue runs. The flush
    // below then shows that nothing was left waiting.
    EXPECT_EQ(weapons().spawn_projectile(0.0, odd, {}, {}, true), nullptr);
    tree().deferred().flush();
    EXPECT_EQ(tree().current_scene()->get_child_count(), 0u);
}

TEST_F(WeaponServiceTest, SpecialProjectilesAimPlayAndNeverBurn) {
    engine::Node2D* scene = main_scene();
    // A reference to the live queue, so sounds added later in the test are seen through it.
    const auto& sounds = get<game::SoundManager2D>().sounds_to_play;
    // A chance of 1.0 would show at once if the run's burning were merged in, and the shot's own
    // numbers carry 0.5 as well. The projectile must end up with 0.0 all the same.
    run().effects.set("burn_chance", std::make_shared<game::BurningData>(1.0, 5, 5));
    auto* from = scene->add_new<engine::Node2D>("Shooter");
    from->set_position({100, 100});
    auto* target = scene->add_new<engine::Node2D>("Target");
    // Straight below the shooter, so aiming gives (0, 1000), while the angle 0.0 passed in would
    // give (1000, 0).
    target->set_position({100, 400});
    SpawnerDouble spawner;
    spawner.enemy = target;

    RangedWeaponStats& numbers = *shot_numbers_;
    numbers.shooting_sounds = {"res://sounds/weapons/zap.wav"};
    auto* p = weapons().manage_special_spawn_projectile(*from, numbers, true, &spawner, 0.0);
    ASSERT_TRUE(p);
    // The shooter is the unit to leave out, or an enemy could be picked as its own target.
    EXPECT_EQ(spawner.asked_to_ignore, from);
    tree().deferred().flush();
    EXPECT_EQ(p->get_parent(), scene);
    EXPECT_EQ(p->get_position(), engine::Vector2(100, 100));
    EXPECT_NEAR(p->velocity.x, 0.0, 1e-9);  // toward the target, not along the given direction
    EXPECT_NEAR(p->velocity.y, 1000.0, 1e-9);
    // It pushes along its flight: the knockback points back toward the shooter.
    EXPECT_NEAR(p->hitbox()->knockback_direction.x, 0.0, 1e-9);
    EXPECT_NEAR(p->hitbox()->knockback_direction.y, -1.0, 1e-9);
    EXPECT_DOUBLE_EQ(p->hitbox()->burning_data->chance, 0.0);  // a fresh record: never burns
    // Checked before the later spawns, which use the same numbers and could add sounds of their
    // own.
    ASSERT_EQ(sounds.size(), 1u);  // the positional sound service's queue
    EXPECT_EQ(sounds[0].sound->resource_path(), "res://sounds/weapons/zap.wav");
    EXPECT_EQ(sounds[0].position, engine::Vector2(100, 100));
    EXPECT_DOUBLE_EQ(sounds[0].volume, 0.0);
    EXPECT_DOUBLE_EQ(sounds[0].pitch_rand, 0.2);

    // No other enemy: the given direction stays; without one, a random direction.
    spawner.enemy = nullptr;
    auto* lone =
        weapons().manage_special_spawn_projectile(*from, numbers, true, &spawner, std::numbers::pi);
    // With neither a spawner nor an angle the direction is random, so the speed is what can be
    // checked: the velocity's length stays 1000 whichever way it flies.
    auto* wild = weapons().manage_special_spawn_projectile(*from, numbers, false, nullptr);
    tree().deferred().flush();
    EXPECT_NEAR(lone->velocity.x, -1000.0, 1e-9);
    EXPECT_NEAR(wild->velocity.length(), 1000.0, 1e-9);
}

TEST_F(WeaponServiceTest, ExplodesAtTheEndOfTheFrame) {
    engine::Node2D* scene = main_scene();
    set("explosion_size", 20);
    auto boom = std::make_shared<game::ExplodingEffect>();
    boom->explosion_scene = "projectiles/explosion/player_explosion";
    boom->scale = 1.5;
    boom->sound_db_mod = -7;
    auto* ignored = scene->add_new<engine::Node2D>("Spared");
    auto burning = std::make_shared<game::BurningData>(0.3, 2, 2);
    weapons().explode(*boom, {50, 60}, 12, 0.9, 0.1, 1.75, burning, true, {ignored});
    // Only the spared node is there: explode took no deferred flag, yet nothing enters the scene
    // until the queue runs.
    EXPECT_EQ(scene->get_child_count(), 1u);
    tree().deferred().flush();
    ASSERT_EQ(scene->get_child_count(), 2u);
    auto* e = dynamic_cast<game::PlayerExplosion*>(scene->get_child(1));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->get_position(), engine::Vector2(50, 60));
    EXPECT_DOUBLE_EQ(e->sound_db_mod, -7);
    EXPECT_EQ(e->hitbox()->damage, 12);
    EXPECT_DOUBLE_EQ(e->hitbox()->accuracy, 0.9);
    EXPECT_DOUBLE_EQ(e->hitbox()->crit_chance, 0.1);
    EXPECT_DOUBLE_EQ(e->hitbox()->crit_damage, 1.75);
    // The burning record is shared with the caller, not copied, so changing it afterwards would
    // change the explosion too.
    EXPECT_EQ(e->hitbox()->burning_data, burning);
    EXPECT_TRUE(e->hitbox()->is_healing);
    ASSERT_EQ(e->hitbox()->ignored_objects.size(), 1u);
    EXPECT_EQ(e->hitbox()->ignored_objects[0].get(), ignored);
    // Smoke follows the effect's scale alone. The explosion_size of 20 enlarges the node but
    // doesn't raise the amount, which would otherwise be 72.
    EXPECT_EQ(e->smoke()->amount, 60);          // 1.5 x 40
    EXPECT_NEAR(e->get_scale().x, 1.8, 1e-12);  // 1.5 x (1 + 20 / 100)
    // The defaults of an exploding effect: 40 smoke particles and the authored size.
    auto plain = std::make_shared<game::ExplodingEffect>();
    plain->explosion_scene = boom->explosion_scene;
    set("explosion_size", -100);
    // A size stat of -100 gives 1 x (1 - 100 / 100) = 0, so the lower limit of 0.1 decides the
    // scale.
    weapons().explode(*plain, {}, 1, 1.0, 0.0, 1.5, nullptr);
    tree().deferred().flush();
    // Index 2, because the spared node and the first explosion are still children: flushing the
    // queue steps no frame that could end the first one.
    auto* small = dynamic_cast<game::PlayerExplosion*>(scene->get_child(2));
    EXPECT_EQ(small->smoke()->amount, 40);
    EXPECT_DOUBLE_EQ(small->get_scale().x, 0.1);  // never below a tenth
}

}  // namespace
