// The run's effects table: its key set and defaults, and fresh containers on every call.
#include "game/effects/effects_table.h"

#include <gtest/gtest.h>

#include "game/data/stat_keys.h"
#include "game/effects/burning_data.h"

namespace {

// The table is walked against a short list of exceptions: a numeric entry that `non_zero` does not
// name must be 0. A new key with another default fails here until it is listed, and adding or
// dropping a key also breaks the size of 146.
TEST(EffectsTable, HasEveryKeyWithItsDefault) {
    const engine::Dictionary t = game::init_effects();
    EXPECT_EQ(t.size(), 146u);
    const std::pair<const char*, double> non_zero[] = {
        {"weapon_slot", 6},          {"hp_cap", 999999},
        {"dodge_cap", 60},           {"hp_start_wave", 100},
        {"hp_start_next_wave", 100}, {"gold_drops", 100},
        {"harvesting_growth", 5},    {"can_attack_while_moving", 1},
        {"max_weapon_tier", 99},     {"max_melee_weapons", 999},
        {"max_ranged_weapons", 999}, {"stat_max_hp", 10},
    };
    int numbers = 0;
    for (const auto& [key, value] : t) {
        if (!value.is_number()) continue;
        ++numbers;
        double expected = 0;
        for (const auto& [k, v] : non_zero)
            if (key == k) expected = v;
        EXPECT_EQ(value.to_real(), expected) << key;
        // `non_zero` holds doubles, so the equality above would let 6.0 pass for 6; this pins the
        // stored type as well.
        EXPECT_TRUE(value.is_int()) << key << " is a whole number";
    }
    EXPECT_EQ(numbers, 146 - 23);  // all but the lists, the pairs and the burning record
    for (std::string_view stat : game::BASE_STAT_KEYS) {
        EXPECT_TRUE(t.has(stat)) << stat;
        EXPECT_TRUE(t.has("gain_" + std::string(stat))) << stat;
    }
    EXPECT_FALSE(t.has("gain_stat_damage"));
    EXPECT_EQ(t.get("remove_speed"), engine::Variant(engine::Array{0, 0}));
    EXPECT_TRUE(t.get("stat_links").is_array());
    auto burning = t.get("burn_chance").as<game::BurningData>();
    // An assertion rather than an expectation, because the lines below dereference the result of
    // the cast.
    ASSERT_TRUE(burning);
    EXPECT_EQ(burning->chance, 0.0);
    EXPECT_EQ(burning->type, game::BurningType::ELEMENTAL);
}

TEST(EffectsTable, EveryCallBuildsItsOwnContainers) {
    engine::Dictionary a = game::init_effects();
    engine::Dictionary b = game::init_effects();
    // Both tables exist before either is changed, so a list shared between calls would carry the
    // change from `a` into `b`.
    a["stat_links"].as_array().push_back(engine::Array{"stat_armor", 1, "materials", 30});
    a["dmg_when_death_from_luck"].as_array()[0] = 5;
    EXPECT_TRUE(b.get("stat_links").as_array().empty());
    EXPECT_EQ(b.get("dmg_when_death_from_luck").at(0).to_int(), 0);
    // Both records hold the same defaults, so only their being two distinct objects can satisfy
    // this.
    EXPECT_NE(a.get("burn_chance").as_object(), b.get("burn_chance").as_object());
}

}  // namespace
