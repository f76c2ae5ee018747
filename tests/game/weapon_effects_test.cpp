// Weapon effects: they leave the run's table alone, give their texts, copy and store their own
// fields.
#include <gtest/gtest.h>

#include <map>

#include "game/effects/burning_data.h"
#include "game/effects/effect_registry.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/effects/weapons/projectiles_on_hit_effect.h"
#include "game/effects/weapons/slow_in_zone_effect.h"
#include "game/effects/weapons/weapon_stack_effect.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "support/effect_samples.h"
#include "support/game_fixture.h"

namespace {

// The content types of the weapon effect classes.
constexpr const char* WEAPON_EFFECT_TYPES[] = {"NullEffect",
                                               "BurningEffect",
                                               "ExplodingEffect",
                                               "GainStatEveryKilledEnemiesEffect",
                                               "ProjectilesOnHitEffect",
                                               "SlowInZoneEffect",
                                               "WeaponStackEffect"};

// The icon markup is expected as an argument of its own, written exactly as the text will carry
// it, size included.
const std::string ELEMENTAL_ICON =
    "[img=40x40]res://items/stats/icons/stat_elemental_damage_small.svg[/img]";

class WeaponEffectsTest : public test_support::GameTest {
protected:
    const game::Text& text() { return get<game::Text>(); }
    const game::EffectRegistry& registry() { return get<game::ItemService>().effects; }

    // The shared samples of the weapon effect classes, by content type.
    std::map<std::string, std::shared_ptr<game::Effect>> samples() {
        // The samples are picked by name with `at()`, which throws for a missing one. A class
        // added to the list above without a sample therefore stops the tests instead of being
        // passed over.
        auto all = test_support::effect_samples(get<game::ItemService>().items.front());
        std::map<std::string, std::shared_ptr<game::Effect>> out;
        for (const char* type : WEAPON_EFFECT_TYPES) out[type] = all.at(type);
        return out;
    }
};

TEST_F(WeaponEffectsTest, TakingAWeaponLeavesTheTableAlone) {
    auto weapon = test_support::make_weapon("mortar_1", "mortar");
    for (const auto& [type, effect] : samples()) weapon->effects.push_back(effect);
    // This shows that all seven effects, and nothing else, are on the weapon. Without it the table
    // could stay unchanged merely because there was little to apply.
    ASSERT_EQ(weapon->effects.size(), std::size(WEAPON_EFFECT_TYPES));
    const engine::Dictionary before = run().effects;
    run().apply_item_effects(weapon.get());
    EXPECT_EQ(run().effects, before);
    // Taking the weapon away is compared with the same table as before. An effect that subtracted
    // on removal what it had not added would show up here.
    run().unapply_item_effects(weapon.get());
    EXPECT_EQ(run().effects, before);
}

// The arguments are worked out from the run's table at the time of each call, so the stats have to
// be set before the effect is asked. Values set for one effect stay in the table for those after
// it.
TEST_F(WeaponEffectsTest, TextArguments) {
    auto effects = samples();
    EXPECT_EQ(effects["NullEffect"]->get_args(effect_context(text())),
              std::vector<std::string>{"20"});
    // The effective burning of a weapon's own: the run's burning damage, elemental and percent
    // damage join it.
    run().effects.set("burn_chance", std::make_shared<game::BurningData>(0.1, 1, 1));
    run().effects.set("stat_elemental_damage", 2);
    EXPECT_EQ(effects["BurningEffect"]->get_args(effect_context(text())),
              (std::vector<std::string>{"6", "4", ELEMENTAL_ICON}));
    EXPECT_EQ(effects["GainStatEveryKilledEnemiesEffect"]->get_args(effect_context(text())),
              (std::vector<std::string>{"2", "Harvesting", "25"}));
    run().effects.set("stat_melee_damage", 3);
    // The second argument is the damage of the effect's projectiles: the 4 stored in its stats,
    // plus the 3 melee damage set just above, makes 7. The elemental damage of 2 set earlier does
    // not join in.
    EXPECT_EQ(effects["ProjectilesOnHitEffect"]->get_args(effect_context(text())),
              (std::vector<std::string>{
                  "2", "7", "2",
                  "[img=40x40]res://items/stats/icons/stat_melee_damage_small.svg[/img]"}));
    EXPECT_TRUE(effects["SlowInZoneEffect"]->get_args(effect_context(text())).empty());
    // The weapon's name is looked up through the translation, so the entry has to exist before the
    // arguments are asked for.
    eng().translation().add("en", "WEAPON_NAILER", "Nailer");
    EXPECT_EQ(effects["WeaponStackEffect"]->get_args(effect_context(text())),
              (std::vector<std::string>{"10", "Range", "Nailer"}));

    game::ExplodingEffect exploding;
    exploding.chance = 0.255;
    // A chance is shown as a whole percentage, rounded and not cut off: 0.255 is 25.5 percent and
    // reads 26, where cutting would give 25.
    EXPECT_EQ(exploding.get_args(effect_context(text())), std::vector<std::string>{"26"});
    exploding.chance = 1.0;
    EXPECT_EQ(exploding.get_args(effect_context(text())), std::vector<std::string>{"100"});

    // A text without arguments.
    eng().translation().add("en", "EFFECT_SLOWS", "Slows what it touches");
    // The key is given in lower case while the entry is stored in upper case, so the lookup must
    // fold the case. With no arguments to fill in, the translated text comes back as it is.
    effects["SlowInZoneEffect"]->text_key = "effect_slows";
    EXPECT_EQ(effects["SlowInZoneEffect"]->get_text(effect_context(text())),
              "Slows what it touches");
}

TEST_F(WeaponEffectsTest, CopiesAndStoredFormsKeepTheirClass) {
    for (const auto& [type, effect] : samples()) {
        const engine::Dictionary saved = effect->serialize();
        auto copy = effect->duplicate();
        EXPECT_NE(copy, effect);
        EXPECT_EQ(copy->get_id(), effect->get_id());
        EXPECT_EQ(copy->serialize(), saved) << effect->get_id();
        // The rebuild gets only the stored dictionary, so the class has to be found from what is
        // in it. Both the id and a second serialization are compared: one shows the right class,
        // the other that no stored field was lost.
        auto back = registry().rebuild(saved);
        ASSERT_TRUE(back) << effect->get_id();
        EXPECT_EQ(back->get_id(), effect->get_id());
        EXPECT_EQ(back->serialize(), saved) << effect->get_id();
    }
    // Records come back as records of their own; keys written only when set.
    auto on_hit = std::dynamic_pointer_cast<game::ProjectilesOnHitEffect>(
        registry().rebuild(samples().at("ProjectilesOnHitEffect")->serialize()));
    ASSERT_TRUE(on_hit && on_hit->weapon_stats);
    // The nested stats must return as a stats object with typed fields, not as a plain dictionary.
    EXPECT_EQ(on_hit->weapon_stats->damage, 4);
    const game::BurningData fire(0.1, 3, 2, 1, game::BurningType::ENGINEERING);
    EXPECT_EQ(fire.duplicate()->serialize(), fire.serialize());
    game::BurningEffect bare;
    // A missing record leaves its key out altogether, and rebuilding from that gives null again
    // instead of a record filled with defaults. Code that reads a rebuilt effect must expect the
    // null.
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
    for (const char* type : WEAPON_EFFECT_TYPES) {
        // Only the fields common to all seven are given, so every other field must manage with its
        // default. The cast below succeeds for each class because they all derive from
        // `NullEffect`, which holds `value`.
        auto built = eng().resources().build(
            engine::Dictionary{{"type", type}, {"key", "k"}, {"value", 3}}, "test");
        auto effect = std::dynamic_pointer_cast<game::NullEffect>(built);
        ASSERT_TRUE(effect) << type;
        EXPECT_EQ(effect->value, 3);
    }
    // A nested dictionary with a type of its own is built into a record of that type. The burning
    // type is written as a number, and 1 means `ENGINEERING`; reordering the enum would change
    // what existing content says.
    auto burning = std::dynamic_pointer_cast<game::BurningEffect>(eng().resources().build(
        engine::Dictionary{
            {"type", "BurningEffect"},
            {"burning_data",
             engine::Dictionary{{"type", "BurningData"}, {"chance", 0.5}, {"burning_type", 1}}}},
        "test"));
    ASSERT_TRUE(burning && burning->burning_data);
    EXPECT_EQ(burning->burning_data->type, game::BurningType::ENGINEERING);
    // From here on only the type is given, so the checks pin the defaults that content gets when
    // it leaves these fields out. The stat's internal name and the name used for display are
    // separate fields and have to be changed together.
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
