// A whole run set up headless for every shipped character: its quality, level and mastery
// effects on a fresh table, items and weapons coming and going with every effect undone, and
// materials and experience counted with their level-ups.
#include <gtest/gtest.h>

#include <map>

#include "game/effects/starting_item_effect.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/mastery_manager.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::make_effect;
using test_support::make_item;
using test_support::make_weapon;

// The test records the effect table of a reset run, then rebuilds by hand what each character
// should add to it and compares the whole table with the one the run produced. That set-up table
// in turn becomes the baseline for adding and removing gear. Mastery is bought once before the
// loop, so its in-game amounts are expected for every character. All characters share one run, so
// the checks also rely on each new character starting without leftovers from the one before.
class RunSetup : public test_support::GameTest {
protected:
    // Entries that are not numbers are left out, which is why the `starting_item` array is
    // compared separately.
    std::map<std::string, double> numbers() {
        std::map<std::string, double> out;
        for (const auto& [key, value] : run().effects)
            if (value.is_number()) out[key] = value.to_real();
        return out;
    }
    // Buys every node of the first low row and of the first high row.
    std::vector<std::pair<std::string, int64_t>> buy_some_mastery() {
        auto& mastery = get<game::MasteryManager>();
        std::vector<std::pair<std::string, int64_t>> in_game;
        for (const int64_t row_id : {1, 11}) {
            const game::GameDRMastery* row = mastery.get_mastery_config(row_id);
            for (size_t i = 0; i < row->exchange.size(); ++i) {
                const int64_t talent = row->exchange[i].id;
                mastery.set_gain_mastery(row->id, talent, static_cast<int64_t>(i));
                const game::ItemMasteryItem* item = mastery.get_MasteryItem_config(talent);
                // Only masteries marked as in-game are returned, since the caller adds these
                // amounts to the expected run table. Two nodes of the same type stay separate
                // pairs and are summed there.
                if (item->in_game) {
                    in_game.emplace_back(item->mastery_type, row->exchange[i].num);
                }
            }
        }
        return in_game;
    }
};

TEST_F(RunSetup, EveryShippedCharacterStartsARunWithEveryEffectInPlace) {
    const auto mastery_stats = buy_some_mastery();
    ASSERT_FALSE(mastery_stats.empty());
    EXPECT_GT(get<game::MasteryManager>().get_stat_to_outof_game_effect("stat_patrol_income"), 0);
    auto& app = get<game::App>();
    // The lambda runs at once, so the defaults are taken after a reset and before any character
    // has touched the table.
    const std::map<std::string, double> defaults = [&] {
        run().reset();
        return numbers();
    }();

    int index = 0;
    for (const auto& row : app.config()->DTCharacter.get_data_list()) {
        const int64_t id = row.id;
        const std::string name = row.key;
        auto store = get<game::PlayerData>().getCharacterGrow(id);
        // Quality cycles through 1 to 5 and level stays within 0 to 50: index 8 gives quality 4
        // and level 56 % 51 = 5. Both have to be stored before the character is added, because the
        // run is set up from them.
        store->quality = 1 + index % 5;
        store->level = (index * 7) % 51;
        ++index;

        get<game::Characters>().add_temp_character(id);
        auto character = run().current_character;
        ASSERT_TRUE(character) << name;
        EXPECT_EQ(std::count(run().items.begin(), run().items.end(), character), 1) << name;
        // Tiers count from zero and qualities from one, so quality 3 is expected as tier 2.
        EXPECT_EQ(static_cast<int64_t>(character->tier), store->quality - 1) << name;

        // Plain effects add their numbers; a starting item effect queues its item.
        std::map<std::string, double> expected = defaults;
        engine::Array starting;
        auto expect = [&](const std::shared_ptr<game::Effect>& e) {
            if (auto start = std::dynamic_pointer_cast<game::StartingItemEffect>(e)) {
                ASSERT_TRUE(start->item) << name;
                // The value is a count here: a value of 2 queues the same item twice and adds no
                // number to the table.
                for (int64_t i = 0; i < e->value; ++i) starting.emplace_back(start->item);
            } else {
                // A key absent from the defaults starts at 0 and then has to exist in the run's
                // table as well, because whole maps are compared.
                expected[e->key] += static_cast<double>(e->value);
            }
        };
        // Quality effects go before level effects, which fixes the order of the items in the
        // expected `starting` array.
        for (const auto& e : get<game::Characters>().get_character_all_quailty_effects(id))
            expect(e);
        for (const auto& e : get<game::Characters>().get_character_all_level_effects(id)) expect(e);
        EXPECT_EQ(run().effects.get("starting_item"), engine::Variant(starting)) << name;
        for (const auto& [stat, amount] : mastery_stats)
            expected[stat] += static_cast<double>(amount);
        expected["enemy_strength"] += static_cast<double>(row.enemy_strength);
        const std::map<std::string, double> set_up = numbers();
        EXPECT_EQ(set_up, expected) << name;
        if (name == "character_ram") {
            EXPECT_EQ(set_up.at("weapon_slot"), 0) << "Ram fights unarmed";
        }

        // Items and weapons come and go; each removal undoes exactly what its addition did.
        auto spring =
            make_item("spring", {make_effect("stat_speed", 4), make_effect("stat_dodge", -2)});
        auto gun = make_weapon("nailer_1", "nailer");
        gun->effects = {make_effect("stat_range", 25)};
        run().add_item(spring);
        run().add_weapon(gun);
        // The same gun is added twice and the removals are interleaved with the item's, so one
        // copy is taken off while another is still held. Speed goes +4, +4, -4, -4 and has to end
        // where it began.
        run().add_weapon(gun);
        run().add_item(spring);
        run().remove_weapon(gun);
        run().remove_item(spring);
        run().remove_weapon(gun);
        run().remove_item(spring);
        EXPECT_EQ(numbers(), set_up) << name;

        // Materials count as experience too, with their level-ups.
        test_support::SignalSpy levelled(run().levelled_up);
        const double xp_gain = game::rule_number(run().effects, game::rules::XP_GAIN);
        // Ten pickups give 20 experience, which passes 19 and leaves 1. Fifteen more bring that to
        // 31, which passes 30 on the last pickup and leaves 1 again.
        for (int pickup = 0; pickup < 25; ++pickup) {
            run().add_gold(2);
            run().add_xp(2);
        }
        // The 30 is what a run starts with; gold carried over from the previous character would
        // show up here.
        EXPECT_EQ(run().gold, 30 + 50) << name;
        // A gain of 0 means that the 50 experience is counted unscaled, which the level figures
        // below depend on.
        EXPECT_EQ(xp_gain, 0) << name;
        EXPECT_EQ(run().current_level, 2) << name;  // 50 experience: 19 for level 1, 30 for level 2
        EXPECT_EQ(levelled.count(), 2u) << name;
        EXPECT_DOUBLE_EQ(run().current_xp, 1) << name;
    }
}

}  // namespace
