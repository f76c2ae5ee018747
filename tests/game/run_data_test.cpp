// The run state: experience and levels, materials, the shop's currency, reset and restart,
// the character's set-up and the enemy scaling of a run.
#include <gtest/gtest.h>

#include <tuple>

#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/utils.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::make_effect;
using test_support::make_item;
using test_support::make_weapon;
using test_support::SignalSpy;

// Every number of a table, by key (the burning record and lists are objects and left out).
std::vector<std::pair<std::string, double>> numbers_of(const engine::Dictionary& table) {
    // Pairs keep the table's own iteration order and the callers compare whole vectors, so two
    // tables match only with the same keys in the same order. Values become doubles, so a whole
    // number equals the same value stored as a real.
    std::vector<std::pair<std::string, double>> out;
    for (const auto& [key, value] : table)
        if (value.is_number()) out.emplace_back(key, value.to_real());
    return out;
}

class RunDataTest : public test_support::GameTest {
protected:
    // Looks the character up in the catalogue by its my_id. The tests compare the returned pointer
    // with the one the run holds, so they check that it is the same object, not one with equal
    // contents.
    std::shared_ptr<game::CharacterData> character(const std::string& my_id) {
        return game::ItemService::get_element(get<game::ItemService>().characters, my_id);
    }
    // Writes into the player's record for this character through an unchecked pointer, so the id
    // must have a record.
    void set_store(double id, int64_t quality, int64_t level) {
        auto store = get<game::PlayerData>().getCharacterGrow(id);
        store->quality = quality;
        store->level = level;
    }
};

// The figures fit 1.2 * (level + 3)^2 cut to a whole number: level 1 gives 19.2 and so 19, level
// 10 gives 202.8 and so 202. The function is static, so no game fixture is needed.
TEST(RunDataXp, ThresholdOfEachLevel) {
    const std::pair<int64_t, int64_t> cases[] = {{1, 19}, {2, 30},   {3, 43},  {4, 58},
                                                 {5, 76}, {10, 202}, {20, 634}};
    for (const auto& [level, needed] : cases)
        EXPECT_EQ(game::RunData::get_xp_needed(level), needed) << level;
}

TEST_F(RunDataTest, ExperienceGainsLevelUpWithTheirSignals) {
    // The level reached is also the number of level-up signals expected. Each xp_added pair holds
    // the experience and the threshold it is announced with.
    struct Case {
        int64_t xp_gain;
        std::vector<int64_t> gains;
        int64_t level;
        double left;
        std::vector<std::tuple<double, int64_t>> xp_added;
    };
    // A gain is announced first, then once more after each level paid for, with the threshold just
    // paid. 60 against 19 leaves 41, which pays 30 and leaves 11, so one gain gives two levels.
    // Reaching 19 exactly is enough, and an xp_gain of 50 turns 10 into 15.
    const Case cases[] = {
        {0, {19}, 1, 0, {{19, 19}, {0, 19}}},
        {0, {60}, 2, 11, {{60, 19}, {41, 19}, {11, 30}}},
        {50, {10}, 0, 15, {{15, 19}}},
        {0, {10, 5, 4}, 1, 0, {{10, 19}, {15, 19}, {19, 19}, {0, 19}}},
        // A negative gain (a negative harvest) never leaves less than no experience.
        {0, {10, -25}, 0, 0, {{10, 19}, {0, 19}}},
    };
    for (const Case& c : cases) {
        run().reset();
        run().effects.set("xp_gain", c.xp_gain);
        // The spies are made after the reset, so they record the gains alone.
        SignalSpy added(run().xp_added);
        SignalSpy levelled(run().levelled_up);
        for (int64_t gain : c.gains) run().add_xp(gain);
        EXPECT_EQ(run().current_level, c.level);
        EXPECT_DOUBLE_EQ(run().current_xp, c.left);
        EXPECT_EQ(levelled.count(), static_cast<size_t>(c.level));
        EXPECT_EQ(added.emissions(), c.xp_added);
    }
}

TEST_F(RunDataTest, RemovalsNeverLeaveNegativeMaterials) {
    using Op = void (game::RunData::*)(int64_t);
    // The operations share one signature, so a member pointer lets a single loop drive them. Both
    // counters are listed in each case to show that the other one stays as it was.
    struct Case {
        const char* what;
        Op op;
        int64_t amount;
        int64_t gold_after;   // from 30
        int64_t bonus_after;  // from 3
    };
    // The result is held at 0 whichever way it is lowered: 30 - 50 and 30 + (-50) would both be
    // -20, and 3 - 5 would be -2.
    const Case cases[] = {
        {"remove 50 of 30", &game::RunData::remove_gold, 50, 0, 3},
        {"remove 10 of 30", &game::RunData::remove_gold, 10, 20, 3},
        {"negative harvest", &game::RunData::add_gold, -50, 0, 3},
        {"bonus: remove 5 of 3", &game::RunData::remove_bonus_gold, 5, 30, 0},
        {"bonus: add -5 to 3", &game::RunData::add_bonus_gold, -5, 30, 0},
    };
    for (const Case& c : cases) {
        // The reset brings the gold back to 30. The bonus is set before the spies exist, so that
        // change is not counted among the emissions.
        run().reset();
        run().set_bonus_gold(3);
        SignalSpy gold(run().gold_changed);
        SignalSpy bonus(run().bonus_gold_changed);
        (run().*c.op)(c.amount);
        EXPECT_EQ(run().gold, c.gold_after) << c.what;
        EXPECT_EQ(run().bonus_gold, c.bonus_after) << c.what;
        // The changed counter is announced with its new value, also when it ends at 0.
        const bool of_gold =
            c.op == &game::RunData::remove_gold || c.op == &game::RunData::add_gold;
        // Exactly one signal is expected, carrying the value after the limit: removing 50 of 30
        // announces 0, not -20.
        EXPECT_EQ((of_gold ? gold : bonus).emissions(),
                  std::vector<int64_t>{of_gold ? c.gold_after : c.bonus_after})
            << c.what;
        EXPECT_TRUE((of_gold ? bonus : gold).empty()) << c.what;
    }
}

TEST_F(RunDataTest, HoarderChallengeCompletesOnceAtItsValue) {
    // The sums below only make sense with this value, hence the assertion that stops the test.
    ASSERT_EQ(run().chal_hoarder_value, 300);  // the shipped challenge
    EXPECT_FALSE(run().chal_hoarder_completed);
    run().add_gold(269);  // 299 with the 30 to start with
    EXPECT_FALSE(run().chal_hoarder_completed);
    // 299 + 1 = 300: reaching the value completes the challenge, it need not be passed.
    run().add_gold(1);
    EXPECT_TRUE(run().chal_hoarder_completed);
    run().reset();
    EXPECT_TRUE(run().chal_hoarder_completed);  // for the rest of the process
}

TEST_F(RunDataTest, HealthShopPaysWithMaximumHealth) {
    EXPECT_EQ(run().get_currency(), 30);
    run().effects.set("hp_shop", 1);
    run().effects.set("stat_max_hp", 16);
    run().effects.set("gain_stat_max_hp", 60);  // 25.6
    // 16 raised by 60 percent is 25.6, and the currency drops the fraction.
    EXPECT_EQ(run().get_currency(), 25);
    SignalSpy removed(run().stat_removed);
    // The price comes off the plain stat, not the raised one: 16 - 5 = 11. The gold is left alone
    // and the loss is announced by stat_removed.
    run().remove_currency(5);
    EXPECT_EQ(table("stat_max_hp"), 11);
    EXPECT_EQ(run().gold, 30);
    EXPECT_EQ(removed.emissions(),
              (std::vector<std::tuple<std::string, int64_t>>{{"stat_max_hp", 5}}));
    // With the switch off the same call is paid in gold again, 30 - 5 = 25.
    run().effects.set("hp_shop", 0);
    run().remove_currency(5);
    EXPECT_EQ(run().gold, 25);
}

TEST_F(RunDataTest, RestartSetsTheSameRunUpAgainWhileResetForgetsIt) {
    auto tinker = character("character_tinker");
    auto weapon = make_weapon("rivet_gun_1", "rivet_gun");
    weapon->effects = {make_effect("stat_range", 20)};
    run().reset();
    run().add_character(tinker, 10001);
    run().add_weapon(weapon, true);
    run().is_endless_run = true;
    // Taken once character and weapon are in and before the extra gold and item, so the later
    // comparison shows both that the spare's armor is gone and that the set-up was applied just
    // once.
    const auto first_setup = numbers_of(run().effects);
    run().add_gold(40);
    run().add_item(make_item("spare", {make_effect("stat_armor", 2)}));

    // With true the character, the starting weapon and the endless flag survive, and their effects
    // are built up again on a fresh table. What was gathered on the way is dropped: the one item
    // left is the character itself, and the gold is back at 30.
    run().reset(true);
    EXPECT_EQ(run().current_character, tinker);
    EXPECT_EQ(run().starting_weapon, weapon);
    EXPECT_TRUE(run().is_endless_run);
    EXPECT_EQ(std::count(run().items.begin(), run().items.end(), tinker), 1);
    EXPECT_EQ(run().weapons.size(), 1u);
    EXPECT_EQ(run().items.size(), 1u);
    EXPECT_EQ(numbers_of(run().effects), first_setup);
    EXPECT_EQ(run().gold, 30);

    run().reset();
    EXPECT_EQ(run().current_character, nullptr);
    EXPECT_EQ(run().starting_weapon, nullptr);
    EXPECT_FALSE(run().is_endless_run);
    EXPECT_TRUE(run().items.empty());
    // Equality with a new table shows that no effect of the character or weapon is left behind.
    EXPECT_EQ(numbers_of(run().effects), numbers_of(game::RunData::init_effects()));
}

TEST_F(RunDataTest, EnemyScalingOfTheNextRun) {
    // Reads the run's table anew at each call, in the order health, damage, speed.
    auto scaling = [&] {
        const auto& s = run().current_run_accessibility_settings;
        return std::make_tuple(s.get("health").to_real(), s.get("damage").to_real(),
                               s.get("speed").to_real());
    };
    // Starting by power only changes the setting; the run takes it over at the next reset, so the
    // two calls must come in this order.
    run().start_game_by_power(false);
    run().reset();
    EXPECT_TRUE(run().is_gold_challenge);
    EXPECT_EQ(scaling(), std::make_tuple(0.667, 0.667, 1.0));
    run().reset();  // keeps whatever the setting holds
    EXPECT_EQ(scaling(), std::make_tuple(0.667, 0.667, 1.0));
    run().start_game_by_power(true);
    EXPECT_EQ(scaling(), std::make_tuple(0.667, 0.667, 1.0));  // copied only by the next reset
    run().reset();
    EXPECT_FALSE(run().is_gold_challenge);
    EXPECT_EQ(scaling(), std::make_tuple(1.0, 1.0, 1.0));
    // Later changes of the setting do not reach the run.
    get<game::ProgressData>().settings["enemy_scaling"].as_dict().set("health", 2.0);
    EXPECT_EQ(std::get<0>(scaling()), 1.0);
}

TEST_F(RunDataTest, CharacterBringsItsEnemyStrengthOnce) {
    // Sets the record before the character is added, so the strength and tier checked below do not
    // rest on what it held earlier.
    set_store(10013, 1, 0);
    auto brass = character("character_brass");
    run().add_character(brass, 10013);
    EXPECT_EQ(table("enemy_strength"), 5);
    EXPECT_EQ(brass->tier, game::Tier::COMMON);
    // Chosen again on the same table (the character screens do this): still once.
    run().add_character(brass, 10013);
    EXPECT_EQ(table("enemy_strength"), 5);
    EXPECT_EQ(std::count(run().items.begin(), run().items.end(), brass), 1);
    // The reset must drop the remembered effect along with the table's value, so that nothing of
    // this character reaches the next one.
    run().reset();
    EXPECT_EQ(table("enemy_strength"), 0);
    EXPECT_EQ(run().enemy_strengh_effect, nullptr);
}

TEST_F(RunDataTest, CharacterWithoutRecordKeepsItsPlaceButAppliesNothing) {
    auto stray = std::make_shared<game::CharacterData>();
    stray->my_id = "character_stray";
    stray->effects = {make_effect("stat_armor", 4)};
    // No record answers to this id. The character still becomes the current one, but it is not
    // among the items and its 4 armor is not added, so a current character does not imply an entry
    // in the items.
    run().add_character(stray, 19999);
    EXPECT_TRUE(eng().log().captured("character_data or store is null"));
    EXPECT_EQ(run().current_character, stray);
    EXPECT_TRUE(run().items.empty());
    EXPECT_EQ(table("stat_armor"), 0);
}

TEST_F(RunDataTest, StartingItemsJoinTheRunAndStayListed) {
    auto item = make_item("lucky_bolt", {make_effect("stat_luck", 5)});
    auto weapon = make_weapon("rivet_gun_1", "rivet_gun");
    // Fills the table's own list in place. The item stands in it twice and counts twice: two
    // entries among the items and 5 + 5 = 10 luck, while the weapon goes to the weapons.
    run().effects["starting_item"].as_array() = {item, weapon, item};
    run().add_starting_items();
    EXPECT_EQ(run().items.size(), 2u);
    EXPECT_EQ(run().weapons.size(), 1u);
    EXPECT_EQ(table("stat_luck"), 10);
    // Adding the items reads the list without using it up.
    EXPECT_EQ(run().effects.get("starting_item").size(), 3u);
}

TEST_F(RunDataTest, TemporaryUpgradesComeOffTogether) {
    const auto& upgrades = get<game::ItemService>().upgrades;
    auto armor = game::ItemService::get_element(upgrades, "upgrade_armor_2");
    ASSERT_TRUE(armor);
    // Listing the upgrade and applying its effects are separate calls. Clearing works from the
    // list, so an upgrade has to be listed to be taken off again.
    run().add_upgrade_data(armor);
    run().apply_item_effects(armor.get());
    run().add_upgrade_data(nullptr);  // empty entries are skipped
    EXPECT_EQ(table("stat_armor"), 2);
    // Takes the listed 2 armor back, 2 - 2 = 0, and empties the list, so a second call would find
    // nothing to take off.
    run().clear_temp_upgrade_stats();
    EXPECT_EQ(table("stat_armor"), 0);
    EXPECT_TRUE(run().temp_upgrade_stats.empty());
}

TEST_F(RunDataTest, GoingBackFromTheSelectionForgetsTheCharacter) {
    auto tinker = character("character_tinker");
    run().add_character(tinker, 10001);
    // Set beforehand, so the check below shows that going back clears the flag.
    get<game::App>().change_from_game(true);
    run().apply_weapon_selection_back();
    EXPECT_EQ(run().current_character, nullptr);
    EXPECT_TRUE(run().items.empty());
    EXPECT_TRUE(run().appearances_displayed.empty());
    // The run forgets the character, yet it stays the last element selected.
    EXPECT_EQ(get<game::Utils>().last_elt_selected, tinker);
    EXPECT_FALSE(get<game::App>().is_from_game());
    EXPECT_EQ(numbers_of(run().effects), numbers_of(game::RunData::init_effects()));
}

TEST_F(RunDataTest, BackgroundsAndLifesteal) {
    ASSERT_FALSE(run().backgrounds.empty());
    // With nothing chosen for the run, the first background of the list is used.
    EXPECT_EQ(run().get_background(), run().backgrounds.front());
    const engine::Color c = run().get_background_gradient_color();
    // The colour may be any of the list, so the test asks for membership and not for a certain
    // one.
    EXPECT_NE(std::find(run().background_colors.begin(), run().background_colors.end(), c),
              run().background_colors.end());
    SignalSpy heals(run().lifesteal_effect);
    // At 0.0 no signal goes out; at 1.0 there is a single one, carrying 1.
    run().manage_life_steal(0.0);
    EXPECT_TRUE(heals.empty());
    run().manage_life_steal(1.0);
    EXPECT_EQ(heals.emissions(), std::vector<int64_t>{1});
}

}  // namespace
