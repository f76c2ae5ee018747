// The catalogue's pools of unlocked content and its look-ups.
#include "game/singletons/item_service.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/singletons/data/progress_data.h"
#include "support/game_fixture.h"

namespace {

// Checks that the pools are rebuilt from the player's unlocks when the run resets, and that
// look-ups by id, value, class or stat have a defined answer when nothing matches. pooled() asks
// for a fresh pool at each call, so it sees the catalogue as it stands at that moment. The tests
// change the progress data and the catalogue in place, so the order of their steps matters.
class ItemServiceTest : public test_support::GameTest {
protected:
    game::ItemService& items() { return get<game::ItemService>(); }
    bool pooled(game::Tier tier, game::TierData kind, const std::string& my_id) {
        auto pool = items().get_pool(tier, kind);
        return std::any_of(pool.begin(), pool.end(),
                           [&](const auto& e) { return e->my_id == my_id; });
    }
};

TEST_F(ItemServiceTest, PoolsFollowTheUnlocksAtEveryReset) {
    EXPECT_TRUE(pooled(game::Tier::RARE, game::TierData::UPGRADES, "upgrade_luck_3"));
    // The reference is needed: erasing from a copy would leave the real unlocks as they were.
    auto& unlocked = get<game::ProgressData>().upgrades_unlocked;
    std::erase(unlocked, "upgrade_luck");
    EXPECT_TRUE(pooled(game::Tier::RARE, game::TierData::UPGRADES,
                       "upgrade_luck_3"));  // until the next reset
    run().reset();
    for (game::Tier t :
         {game::Tier::COMMON, game::Tier::UNCOMMON, game::Tier::RARE, game::Tier::LEGENDARY}) {
        // The unlock is one name, while the pools hold an id per tier such as upgrade_luck_3, so
        // all four tiers are searched by prefix. rfind from position 0 returns 0 only when the id
        // starts with it.
        for (const auto& e : items().get_pool(t, game::TierData::UPGRADES))
            EXPECT_NE(e->my_id.rfind("upgrade_luck_", 0), 0u);
    }
    EXPECT_TRUE(
        pooled(game::Tier::LEGENDARY, game::TierData::CONSUMABLES, "consumable_golden_gear"));
    EXPECT_TRUE(items().get_pool(game::Tier::DANGER_4, game::TierData::ITEMS).empty());
    // A pool is a copy.
    auto pool = items().get_pool(game::Tier::COMMON, game::TierData::UPGRADES);
    pool.clear();
    EXPECT_FALSE(items().get_pool(game::Tier::COMMON, game::TierData::UPGRADES).empty());
}

TEST_F(ItemServiceTest, LookUps) {
    const auto& diffs = items().difficulties;
    EXPECT_EQ(game::ItemService::get_element(diffs, "difficulty_3")->value, 3);
    // With an empty id the value decides.
    EXPECT_EQ(game::ItemService::get_element(diffs, "", 4)->my_id, "difficulty_4");
    // An id that is given but unknown yields null, even though value 4 exists.
    EXPECT_EQ(game::ItemService::get_element(diffs, "no_such_id", 4), nullptr);
    auto unnamed = std::make_shared<game::DifficultyData>();
    unnamed->value = 9;
    std::vector<std::shared_ptr<game::DifficultyData>> with_unnamed{unnamed};
    EXPECT_EQ(game::ItemService::get_element(with_unnamed, "", 1), unnamed);  // an empty id matches

    // A class with a set gets the catalogue's; one without gets a new, empty set each time.
    auto blade = items().get_set(game::WeaponClass::BLADE);
    EXPECT_EQ(blade->weapon_class, game::WeaponClass::BLADE);
    EXPECT_EQ(items().get_set(game::WeaponClass::BLADE), blade);
    // Emptying the catalogue's sets forces the fallback for a class that had one.
    items().sets.clear();
    auto set = items().get_set(game::WeaponClass::BLADE);
    // The new set does not take on the class asked for: BLADE was requested, GUN comes back.
    EXPECT_EQ(set->weapon_class, game::WeaponClass::GUN);
    EXPECT_EQ(set->set_bonuses.size(), 5u);
    // The first set is still held here, so a second one cannot reuse its address and the pointers
    // must differ.
    EXPECT_NE(items().get_set(game::WeaponClass::BLADE), set);

    EXPECT_EQ(items().get_stat_icon("stat_armor"), "res://items/stats/icons/stat_armor.svg");
    // Stat names are case-sensitive, and an unknown one gives an empty path.
    EXPECT_EQ(items().get_stat_icon("STAT_ARMOR"), "");
    EXPECT_EQ(items().get_stat_small_icon("stat_nothing"), "");
}

}  // namespace
