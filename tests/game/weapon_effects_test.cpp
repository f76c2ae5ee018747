// Weapon effects: they leave the run's table alone, give their texts, copy and store their own
// fields.
#include <gtest/gtest.h>

#include "game/effects/burning_data.h"
#include "game/effects/effect_registry.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "support/game_fixture.h"

namespace {

class WeaponEffectsTest : public test_support::GameTest {
protected:
    const game::Text& text() { return get<game::Text>(); }
    const game::EffectRegistry& registry() { return get<game::ItemService>().effects; }
};

const std::string ELEMENTAL_ICON =
    "[img=40x40]res://items/stats/icons/stat_elemental_damage_small.svg[/img]";

// One of each weapon effect class, with fields away from their defaults.
std::vector<std::shared_ptr<game::Effect>> one_of_each() {
    auto marker = std::make_shared<game::NullEffect>();
    marker->key = "gold_on_crit_kill";
    marker->value = 20;
    auto burning = std::make_shared<game::BurningEffect>();
    burning->burning_data =
        std::make_shared<game::BurningData>(0.5, 3, 4, 1, game::BurningType::ENGINEERING);
    auto exploding = std::make_shared<game::ExplodingEffect>();
    exploding->chance = 0.4;
    exploding->explosion_scene = "projectiles/explosion/player_explosion";
    exploding->scale = 1.5;
    exploding->base_smoke_amount = 30;
    exploding->sound_db_mod = -4;
    auto gain = std::make_shared<game::GainStatEveryKilledEnemiesEffect>();
    gain->stat = "stat_harvesting";
    gain->stat_nb = 2;
    gain->value = 25;
    auto on_hit = std::make_shared<game::ProjectilesOnHitEffect>();
    on_hit->value = 2;
    on_hit->weapon_stats = std::make_shared<game::RangedWeaponStats>();
    on_hit->weapon_stats->damage = 4;
    on_hit->weapon_stats->bounce = 1;
    on_hit->auto_target_enemy = true;
    auto slow = std::make_shared<game::SlowInZoneEffect>();
    auto stack = std::make_shared<game::WeaponStackEffect>();
    stack->weapon_stacked_name = "weapon_nailer";
    stack->weapon_stacked_id = "nailer";
    stack->stat_displayed_name = "stat_range";
    stack->stat_name = "max_range";
    stack->value = 10;
    return {marker, burning, exploding, gain, on_hit, slow, stack};
}

TEST_F(WeaponEffectsTest, TakingAWeaponLeavesTheTableAlone) {
    auto weapon = test_support::make_weapon("mortar_1", "mortar");
    weapon->effects = one_of_each();
    const engine::Dictionary before = run().effects;
    run().apply_item_effects(weapon.get());
    EXPECT_EQ(run().effects, before);
    run().unapply_item_effects(weapon.get());
    EXPECT_EQ(run().effects, before);
}

TEST_F(WeaponEffectsTest, TextArguments) {
    auto effects = one_of_each();
    EXPECT_EQ(effects[0]->get_args(text()), std::vector<std::string>{"20"});
    // The effective burning of a weapon's own: the run's burning damage, elemental and percent
    // damage join it.
    run().effects.set("burn_chance", std::make_shared<game::BurningData>(0.1, 1, 1));
    run().effects.set("stat_elemental_damage", 2);
    EXPECT_EQ(effects[1]->get_args(text()), (std::vector<std::string>{"6", "4", ELEMENTAL_ICON}));
    EXPECT_EQ(effects[3]->get_args(text()), (std::vector<std::string>{"2", "Harvesting", "25"}));
    run().effects.set("stat_melee_damage", 3);
    EXPECT_EQ(effects[4]->get_args(text()),
              (std::vector<std::string>{
                  "2", "7", "2",
                  "[img=40x40]res://items/stats/icons/stat_melee_damage_small.svg[/img]"}));
    EXPECT_TRUE(effects[5]->get_args(text()).empty());
    eng().translation().add("en", "WEAPON_NAILER", "Nailer");
    EXPECT_EQ(effects[6]->get_args(text()), (std::vector<std::string>{"10", "Range", "Nailer"}));

    game::ExplodingEffect exploding;
    exploding.chance = 0.255;
    EXPECT_EQ(exploding.get_args(text()), std::vector<std::string>{"26"});
    exploding.chance = 1.0;
    EXPECT_EQ(exploding.get_args(text()), std::vector<std::string>{"100"});

    // A text without arguments.
    eng().translation().add("en", "EFFECT_SLOWS", "Slows what it touches");
    effects[5]->text_key = "effect_slows";
    EXPECT_EQ(effects[5]->get_text(text()), "Slows what it touches");
}

TEST_F(WeaponEffectsTest, CopiesAndStoredFormsKeepTheirClass) {
    for (const auto& effect : one_of_each()) {
        const engine::Dictionary saved = effect->serialize();
        auto copy = effect->duplicate();
        EXPECT_NE(copy, effect);
        EXPECT_EQ(copy->get_id(), effect->get_id());
        EXPECT_EQ(copy->serialize(), saved) << effect->get_id();
        auto back = registry().rebuild(saved);
        ASSERT_TRUE(back) << effect->get_id();
        EXPECT_EQ(back->get_id(), effect->get_id());
        EXPECT_EQ(back->serialize(), saved) << effect->get_id();
    }
    // Records come back as records of their own; keys written only when set.
    auto on_hit = std::dynamic_pointer_cast<game::ProjectilesOnHitEffect>(
        registry().rebuild(one_of_each()[4]->serialize()));
    ASSERT_TRUE(on_hit && on_hit->weapon_stats);
    EXPECT_EQ(on_hit->weapon_stats->damage, 4);
    const game::BurningData fire(0.1, 3, 2, 1, game::BurningType::ENGINEERING);
    EXPECT_EQ(fire.duplicate()->serialize(), fire.serialize());
    game::BurningEffect bare;
    EXPECT_FALSE(bare.serialize().has("burning_data"));
    auto bare_back =
        std::dynamic_pointer_cast<game::BurningEffect>(registry().rebuild(bare.serialize()));
    ASSERT_TRUE(bare_back);
    EXPECT_EQ(bare_back->burning_data, nullptr);
    game::ExplodingEffect sceneless;
    EXPECT_FALSE(sceneless.serialize().has("explosion_scene"));
    game::ProjectilesOnHitEffect statless;
    EXPECT_FALSE(statless.serialize().has("weapon_stats"));
    EXPECT_EQ(std::dynamic_pointer_cast<game::ProjectilesOnHitEffect>(
                  registry().rebuild(statless.serialize()))
                  ->weapon_stats,
              nullptr);
}

TEST_F(WeaponEffectsTest, ContentFilesNameEveryClass) {
    const char* types[] = {"NullEffect",
                           "BurningEffect",
                           "ExplodingEffect",
                           "GainStatEveryKilledEnemiesEffect",
                           "ProjectilesOnHitEffect",
                           "SlowInZoneEffect",
                           "WeaponStackEffect"};
    for (const char* type : types) {
        auto built = eng().resources().build(
            engine::Dictionary{{"type", type}, {"key", "k"}, {"value", 3}}, "test");
        auto effect = std::dynamic_pointer_cast<game::NullEffect>(built);
        ASSERT_TRUE(effect) << type;
        EXPECT_EQ(effect->value, 3);
    }
    auto burning = std::dynamic_pointer_cast<game::BurningEffect>(eng().resources().build(
        engine::Dictionary{
            {"type", "BurningEffect"},
            {"burning_data",
             engine::Dictionary{{"type", "BurningData"}, {"chance", 0.5}, {"burning_type", 1}}}},
        "test"));
    ASSERT_TRUE(burning && burning->burning_data);
    EXPECT_EQ(burning->burning_data->type, game::BurningType::ENGINEERING);
    auto stack = std::dynamic_pointer_cast<game::WeaponStackEffect>(
        eng().resources().build(engine::Dictionary{{"type", "WeaponStackEffect"}}, "test"));
    EXPECT_EQ(stack->stat_name, "damage");
    EXPECT_EQ(stack->stat_displayed_name, "stat_damage");
    auto exploding = std::dynamic_pointer_cast<game::ExplodingEffect>(
        eng().resources().build(engine::Dictionary{{"type", "ExplodingEffect"}}, "test"));
    EXPECT_DOUBLE_EQ(exploding->chance, 1.0);
    EXPECT_EQ(exploding->base_smoke_amount, 40);
    EXPECT_EQ(exploding->sound_db_mod, -10);
}

}  // namespace
