// The tables the game ships with: they load, and every id that one row names exists, with the
// fixed rows and shapes that the game's rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/config_file_loader.h"
#include "game/singletons/store_products.h"
#include "support/engine_fixture.h"

namespace {

using game::Gameunit_type;
using game::Gamezone_type;
using game::ItemItemExchange;

// The tables hold 64-bit numbers and the checks compare plain ints, so ids and amounts in the
// tables have to fit an int.
int whole(int64_t v) { return static_cast<int>(v); }

std::vector<int> wholes(const std::vector<int64_t>& list) {
    std::vector<int> out;
    for (const int64_t v : list) out.push_back(whole(v));
    return out;
}

template <class E>
bool is(int64_t v, E value) {
    return whole(v) == static_cast<int>(value);
}

constexpr int GOLD = 10000, DIAMOND = 11000, TALENT = 14000, RANDOM_CHARACTER = 40000;

// What the reward grant can give: the currencies, random rewards, and pieces and robots of the
// characters 10001 to 10009.
bool grantable(int id) {
    static const std::set<int> fixed = {10000, 11000, 13000, 14000, 15000,
                                        20000, 21000, 30000, 40000};
    // The ranges follow from the character ids: a piece is id + 20999, so 10001 gives 31000 and
    // 10009 gives 31008; a robot is id + 30999, so the same two give 41000 and 41008. A later
    // character such as 10013 falls outside both.
    return fixed.count(id) || (id >= 31000 && id <= 31008) || (id >= 41000 && id <= 41008);
}

// The tables are loaded once for the whole suite and shared by the tests through t(), which is
// const because a change made by one test would reach the next.
class ShippedConfig : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::FileSystem files(test_support::shipped_res_dir(), {});
        game::LoadedConfig loaded = game::load_config_tables(files);
        // The loader's message is kept apart from the tables so that a failed load can still be
        // explained. release() then hands the tables over to the raw config_, which
        // TearDownTestSuite() has to delete.
        problem_ = loaded.problem;
        config_ = loaded.types.release();
    }
    static void TearDownTestSuite() {
        delete config_;
        config_ = nullptr;
    }
    // A failed assertion in SetUp keeps the test body from running, so no test dereferences a null
    // config_; the loader's message is printed instead.
    void SetUp() override { ASSERT_NE(config_, nullptr) << problem_; }
    const game::Types& t() const { return *config_; }

    // Every exchange a player can be granted through the reward tips, with where it stands.
    std::vector<std::pair<std::string, const ItemItemExchange*>> granted_exchanges() const {
        std::vector<std::pair<std::string, const ItemItemExchange*>> out;
        auto all = [&](const std::string& where, const std::vector<ItemItemExchange>& list) {
            // Only pointers are collected, straight into the rows of the tables: they hold as long
            // as config_ does, and taking e by value here would leave them dangling.
            for (const auto& e : list) out.emplace_back(where, &e);
        };
        for (const auto& r : t().DTDaily.get_data_list()) all("daily", r.exchange);
        for (const auto& r : t().DTDailyReward.get_data_list()) all("daily chest", r.exchange);
        for (const auto& r : t().DTTaskDailyReward.get_data_list()) all("task chest", r.exchange);
        for (const auto& r : t().DTSevenDayReward.get_data_list()) all("seven-day", r.exchange);
        for (const auto& r : t().DTDifficulty.get_data_list()) all("difficulty", r.exchange);
        for (const auto& r : t().DTGift.get_data_list()) all("gift", r.rewardinfos);
        for (const auto& r : t().DTFund.get_data_list()) {
            all("fund", r.free);
            all("fund", r.fund_1);
            all("fund", r.fund_2);
        }
        for (const auto& r : t().DTGameZoneReward.get_data_list()) {
            for (const auto& chest : r.rewards) all("zone chest", chest.rewards);
        }
        // These tables hold a single exchange a row and not a list, so they go in one by one. A
        // reward table left out of this method is not covered by the reward test's loop over
        // granted exchanges.
        for (const auto& r : t().DTChallenge.get_data_list()) {
            out.emplace_back("challenge", &r.exchange);
        }
        for (const auto& r : t().DTTaskDaily.get_data_list()) out.emplace_back("task", &r.exchange);
        for (const auto& r : t().DTSevenDay.get_data_list()) {
            out.emplace_back("seven-day task", &r.exchange);
        }
        return out;
    }

    // The table's order is kept, and callers lean on it: normal.back() stands for the highest
    // normal zone, and normal[i] is matched with the i-th row of the zone chests.
    std::vector<const game::GameDRGameZone*> zones_of(Gamezone_type type) const {
        std::vector<const game::GameDRGameZone*> out;
        for (const auto& z : t().DTGameZone.get_data_list()) {
            if (is(z.type, type)) out.push_back(&z);
        }
        return out;
    }

    static inline game::Types* config_ = nullptr;
    static inline std::string problem_;
};

TEST_F(ShippedConfig, LoadsWithoutAProblem) {
    EXPECT_EQ(problem_, "");
    EXPECT_FALSE(t().DTGlobal.TestMode());
    EXPECT_GT(t().DTGlobal.DefaultDiamond(), 0);
}

TEST_F(ShippedConfig, EveryRewardARowNamesExistsAndCanBeGranted) {
    auto exists = [&](int id) { return t().TbRewardItem.get(id) != nullptr; };
    // A reward has to pass two checks that do not imply each other: the reward table must have its
    // row, and the grant must know its id. The robot of 10013 is 10013 + 30999 = 41012, outside
    // 41000 to 41008, so it is let through for the gift table alone.
    for (const auto& [where, e] : granted_exchanges()) {
        const int id = whole(e->id);
        EXPECT_TRUE(exists(id)) << where << " names reward " << id;
        EXPECT_GT(e->num, 0) << where << " grants nothing of " << id;
        // The first-purchase gift shows its robot; collecting it hands the robot over itself.
        const bool gift_robot = where == "gift" && id == 10013 + 30999;
        EXPECT_TRUE(grantable(id) || gift_robot) << where << " grants reward " << id;
    }
    for (const auto& r : t().DTIap.get_data_list()) {
        for (const auto& e : r.items) EXPECT_TRUE(exists(whole(e.id))) << r.id;
    }
    for (const auto& r : t().DTShopChest.get_data_list()) {
        for (const auto& c : r.reward_infos) {
            EXPECT_TRUE(grantable(whole(c.rewardid))) << "chest " << whole(r.id);
            EXPECT_TRUE(exists(whole(c.rewardid)));
            EXPECT_GT(whole(c.weight), 0);
            // A draw gives mincount up to maxcount - 1, or mincount when both are equal.
            EXPECT_TRUE(whole(c.maxcount) > whole(c.mincount) || c.maxcount == c.mincount);
        }
        EXPECT_TRUE(whole(r.cost_currency) == GOLD || whole(r.cost_currency) == DIAMOND);
    }
    for (const auto& r : t().DTMastery.get_data_list()) {
        // Costs and gains of a mastery row go together by index, so the two lists need the same
        // length. The gains name rows of the mastery table, not of the reward table.
        ASSERT_EQ(r.consume.size(), r.exchange.size()) << "mastery row " << whole(r.id);
        for (const auto& e : r.consume) EXPECT_TRUE(exists(whole(e.id)));
        for (const auto& e : r.exchange) EXPECT_NE(t().TbMasteryItem.get(e.id), nullptr);
    }
    // Daily tasks pay out only crystals.
    for (const auto& r : t().DTTaskDaily.get_data_list()) EXPECT_EQ(whole(r.exchange.id), DIAMOND);
}

TEST_F(ShippedConfig, EveryGoalNamesAConditionAndCharacterGoalsTheirCharacter) {
    for (const auto& r : t().DTChallenge.get_data_list()) {
        EXPECT_NE(t().TbConditionItem.get(r.condition.id), nullptr) << "challenge " << whole(r.id);
    }
    for (const auto& r : t().DTTaskDaily.get_data_list()) {
        EXPECT_NE(t().TbConditionItem.get(r.condition.id), nullptr) << "task " << whole(r.id);
    }
    for (const auto& r : t().DTSevenDay.get_data_list()) {
        EXPECT_NE(t().TbConditionItem.get(r.condition.id), nullptr) << "seven-day " << whole(r.id);
    }
    EXPECT_NE(t().DTChallenge.get(100), nullptr);  // the row the evolution guide points at
    // Goal texts are chosen by id range: 70000s zone wins (by roster position), 71000s
    // quality steps and 72000s unlocks (by id - 10000); their extra names the robot.
    const auto& roster = t().DTCharacter.get_data_list();
    for (const auto& c : t().TbConditionItem.get_data_list()) {
        const int id = whole(c.id);
        // Only ids from 70001 to 72999 belong to single characters; other conditions are skipped.
        if (id <= 70000 || id >= 73000) continue;
        const int character = whole(c.extra);
        auto it = std::find_if(roster.begin(), roster.end(),
                               [&](const auto& r) { return whole(r.id) == character; });
        ASSERT_NE(it, roster.end()) << "condition " << id;
        // The position counts from 1 in table order, which makes the order of the roster part of
        // the keys. 10022 is eleventh, so its win goal is 70011 with CHARACTER11, while its
        // quality and unlock goals are 71022 and 72022 with CHARACTER22.
        const int index = static_cast<int>(it - roster.begin()) + 1;
        const std::string n = std::to_string(id < 71000 ? index : character - 10000);
        const std::string expected = id < 71000   ? "CHARACTER" + n + "_PASS_DIFFICULTY"
                                     : id < 72000 ? "CHARACTER" + n + "_PASS_QUALITY"
                                                  : "CHARACTER" + n + "_UNLOCKED";
        EXPECT_EQ(c.key, expected) << "condition " << id;
        // The last three digits of the id repeat the number in the key, so id and key cannot drift
        // apart.
        EXPECT_EQ(id % 1000, std::stoi(n));
    }
}

// A goal whose event its service never counts can never be reached: each kind of goal uses
// only the event names that its service is told of.
TEST_F(ShippedConfig, GoalsUseTheEventNamesOfTheirService) {
    // Each service counts its own events, so a name in one set says nothing for the others: WAVE
    // can serve a daily task, yet a challenge with it would stand still for ever. A new event name
    // belongs here only once its service is told of it.
    const std::set<std::string> challenge = {"PLAY_CHALLENGE",
                                             "ENEMY",
                                             "BOSS",
                                             "MATERIAL",
                                             "CHARACTER_PASS_DIFFICULTY",
                                             "TREE",
                                             "HEAL",
                                             "CANNON",
                                             "SPEED",
                                             "DIAMOND",
                                             "GOLD",
                                             "BUY_POWER",
                                             "PLAYER_LEVEL",
                                             "CHARATER_LEVEL",
                                             "CHEST_OPEN",
                                             "PAY_COUNT",
                                             "PATROL",
                                             "LOW_MASTERY",
                                             "HIGH_MASTERY"};
    const std::set<std::string> daily = {
        "LOGIN_COUNT", "PLAY_COUNT",  "PLAY_CHALLENGE", "WAVE",         "ENEMY",
        "GOLD",        "SPEND_POWER", "BUY_POWER",      "PLAYER_LEVEL", "CHARATER_LEVEL",
        "CHEST_OPEN",  "WATCH_AD",    "PAY_COUNT",      "PATROL",       "QUICK_PATROL"};
    const std::set<std::string> seven_day = {"LOGIN_COUNT",
                                             "ENEMY",
                                             "GOLD",
                                             "DIAMOND_2",
                                             "PLAYER_LEVEL",
                                             "CHARACTER_PIECE",
                                             "CHEST_OPEN",
                                             "QUICK_PATROL",
                                             "MASTERY",
                                             "HIGH_MASTERY",
                                             "CHARACTER_PASS_DIFFICULTY"};
    auto key_of = [&](const ItemItemExchange& condition) {
        // An unknown condition id gives an empty key. No set holds one, so the goal fails the
        // check instead of crashing it.
        const game::ItemConditionItem* row = t().TbConditionItem.get(condition.id);
        return row ? row->key : std::string();
    };
    for (const auto& r : t().DTChallenge.get_data_list()) {
        const std::string key = key_of(r.condition);
        // Goals tied to one robot have keys such as CHARACTER1_UNLOCKED that no set lists; the
        // test above compares those keys with their ids, so here the id range is enough.
        const bool per_character = whole(r.condition.id) > 70000 && whole(r.condition.id) < 73000;
        EXPECT_TRUE(challenge.count(key) || per_character) << key;
    }
    for (const auto& r : t().DTTaskDaily.get_data_list()) {
        EXPECT_TRUE(daily.count(key_of(r.condition))) << key_of(r.condition);
    }
    for (const auto& r : t().DTSevenDay.get_data_list()) {
        EXPECT_TRUE(seven_day.count(key_of(r.condition))) << key_of(r.condition);
    }
}

TEST_F(ShippedConfig, CharactersHaveTheirRewardsQualitiesAndLevels) {
    std::vector<int> ids;
    int drawable = 0;
    for (const auto& c : t().DTCharacter.get_data_list()) {
        const int id = whole(c.id);
        // Collected in table order, as the comparison after the loop checks the order as well as
        // the ids: the keys of the win goals depend on a robot's place in the roster.
        ids.push_back(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(whole(c.piece_id), id + 20999);
        EXPECT_EQ(whole(c.character_item_id), id + 30999);
        for (const int64_t reward : {c.piece_id, c.character_item_id}) {
            const game::ItemRewardItem* item = t().TbRewardItem.get(reward);
            ASSERT_NE(item, nullptr);
            // The way back must hold too: both reward rows carry the character's id in param.
            EXPECT_EQ(whole(item->param), id);
        }
        EXPECT_EQ(c.quality_pieces.size(), 5u);
        EXPECT_EQ(c.quality_diamond.size(), 5u);
        for (int step : wholes(c.quality_pieces)) EXPECT_GT(step, 0);
        if (c.active && whole(c.piece_weight) > 0) ++drawable;
        // Random pieces and robots are granted by reward id, known only for 10001 to 10009.
        if (id > 10009) {
            // The pieces of 10013 would be reward 31012, an id the grant does not know, so a
            // weight above 0 would let the draw pick something that cannot be granted.
            EXPECT_EQ(whole(c.piece_weight), 0);
        }
        // One empty quality row wipes out all of a robot's quality effects.
        for (int q = 1; q <= 5; ++q) {
            // Quality rows are keyed by id * 100 + quality: 10001 at quality 1 is row 1000101.
            const game::GameDRQuality* row = t().DTQuality.get(id * 100 + q);
            ASSERT_NE(row, nullptr) << "quality " << q;
            EXPECT_FALSE(row->effects.empty()) << "quality " << q;
        }
        // The character screen shows the first two effects of the next level.
        for (int level = 1; level <= 50; ++level) {
            // Level rows use the same form of key in their own table: level 50 of 10001 is row
            // 1000150.
            const game::GameDRCharacterLevel* row = t().DTCharacterLevel.get(id * 100 + level);
            ASSERT_NE(row, nullptr) << "level " << level;
            EXPECT_GE(row->effects.size(), 2u) << "level " << level;
        }
    }
    EXPECT_EQ(ids, (std::vector<int>{10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009,
                                     10013, 10022}));
    EXPECT_GE(drawable, 4);  // the ten-chest's piece draw needs four robots to spread over
    EXPECT_EQ(t().DTCharacter.get(10004)->key, "character_ranger");
    int slots = 6;  // Ram (10009) fights with no weapon slot at every quality
    for (int q = 1; q <= 5; ++q) {
        // The count starts at 6 and the weapon_slot effects of the five quality rows, 1000901 to
        // 1000905, are added up, so together they have to take away exactly six.
        for (const auto& e : t().DTQuality.get(1000900 + q)->effects) {
            if (e.key == "weapon_slot") slots += whole(e.key_value);
        }
    }
    EXPECT_EQ(slots, 0);
    for (int level = 1; level <= 50; ++level) {
        const auto* cost = t().DTCharacterLevelCost.get(level);
        ASSERT_NE(cost, nullptr) << level;
        if (level > 1) {
            // Costs may stay level but never fall. The row before was asserted in the previous
            // turn of the loop, so it can be read here without a check.
            EXPECT_GE(whole(cost->gold), whole(t().DTCharacterLevelCost.get(level - 1)->gold));
        }
    }
}

TEST_F(ShippedConfig, ZonesAreNumberedInOrderAndEndInBossWaves) {
    static const std::set<int> ENEMY_KINDS = {1, 5, 7, 8, 9, 12, 13, 16, 20, 23, 25, 26};
    static const std::set<int> BOSS_KINDS = {10, 11, 22, 27, 28};
    constexpr int TREE_KIND = 100;
    int position = 0;
    for (const auto& z : t().DTGameZone.get_data_list()) {
        if (!is(z.type, Gamezone_type::GOLD_CHALLENGE)) {
            // Ids have to count 1, 2, 3 and so on in table order with no gap. The gold challenge
            // is left out of the count, as its id is 999.
            EXPECT_EQ(whole(z.id), ++position);
        }
    }
    const auto normal = zones_of(Gamezone_type::NORMAL);
    const auto locked = zones_of(Gamezone_type::LOCKED);
    const auto gold = zones_of(Gamezone_type::GOLD_CHALLENGE);
    ASSERT_GE(normal.size(), 5u);
    // These assertions also guard the direct use of locked[0], gold[0] and normal.back() below: an
    // empty list stops the test here.
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_GT(whole(locked[0]->id), whole(normal.back()->id));  // never unlocked by a win
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(whole(gold[0]->id), 999);

    // The locked zone is left out: only the normal zones and the gold challenge have their waves
    // checked. The gold challenge may have any number of waves above zero, while normal zones need
    // 20.
    std::vector<const game::GameDRGameZone*> played = normal;
    played.push_back(gold[0]);
    for (const auto* zone : played) {
        SCOPED_TRACE("zone " + std::to_string(zone->id));
        if (is(zone->type, Gamezone_type::NORMAL)) {
            EXPECT_EQ(zone->waves.size(), 20u);
        }
        ASSERT_FALSE(zone->waves.empty());
        for (size_t w = 0; w < zone->waves.size(); ++w) {
            const bool last = w + 1 == zone->waves.size();
            const auto& wave = zone->waves[w];
            SCOPED_TRACE("wave " + std::to_string(w + 1));
            EXPECT_GT(wave.wave_duration, 0.0);
            EXPECT_GT(wave.max_enemies, 0.0);
            bool boss_wave = false;
            for (int gid : wholes(wave.groups)) {
                const game::GameDRWaveGroup* group = t().DTWaveGroup.get(gid);
                ASSERT_NE(group, nullptr) << "group " << gid;
                // A group above the run's difficulty (always 0) never falls due.
                EXPECT_EQ(group->min_difficulty, 0.0);
                const bool boss = group->is_boss;
                // A boss cuts its wave short when it dies, so bosses wait for the last wave.
                EXPECT_TRUE(!boss || last) << "group " << gid;
                boss_wave = boss_wave || boss;
                ASSERT_FALSE(group->wave_units_data.empty()) << "group " << gid;
                for (int uid : wholes(group->wave_units_data)) {
                    const game::GameDRWaveUnit* unit = t().DTWaveUnit.get(uid);
                    ASSERT_NE(unit, nullptr) << "unit " << uid;
                    EXPECT_GT(uid, 0);  // the spawner applies a unit's numbers only above 0
                    const std::string space = unit->unit_space;
                    // The kind is the number before the first dot of unit_space. With no dot,
                    // find() gives npos and the whole text is taken; a text that does not start
                    // with a number makes stoi throw and fails the test.
                    const int kind = std::stoi(space.substr(0, space.find('.')));
                    // is_boss is asked first, so a group marked both boss and neutral is held to
                    // the boss rules. In each branch a unit has to match twice, by its type and by
                    // its kind.
                    if (boss) {
                        EXPECT_TRUE(is(unit->type, Gameunit_type::BOSS)) << uid;
                        EXPECT_TRUE(BOSS_KINDS.count(kind)) << uid;
                    } else if (group->is_neutral) {
                        EXPECT_TRUE(is(unit->type, Gameunit_type::NEUTRAL)) << uid;
                        EXPECT_EQ(kind, TREE_KIND) << uid;
                    } else {
                        EXPECT_TRUE(is(unit->type, Gameunit_type::ENEMEY)) << uid;
                        EXPECT_TRUE(ENEMY_KINDS.count(kind)) << uid;
                    }
                    EXPECT_LE(unit->min_number, unit->max_number);
                }
            }
            // This holds both ways: the last wave needs at least one boss group, and no earlier
            // wave may have any.
            EXPECT_EQ(boss_wave, last);
        }
    }
}

TEST_F(ShippedConfig, ZoneChestsCoverEveryNormalZoneInOrder) {
    const auto normal = zones_of(Gamezone_type::NORMAL);
    const auto& rows = t().DTGameZoneReward.get_data_list();
    // Equal lengths let the loop below pair the i-th chest row with the i-th normal zone by index.
    ASSERT_EQ(rows.size(), normal.size());
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("zone " + std::to_string(rows[i].id));
        EXPECT_EQ(rows[i].id, normal[i]->id);
        ASSERT_FALSE(rows[i].rewards.empty());
        int last_wave = 0;
        for (size_t k = 0; k < rows[i].rewards.size(); ++k) {
            const auto& chest = rows[i].rewards[k];
            // total_index runs on through all zones while index starts over in each: if the first
            // zone has three chests, the second zone's first one is number 4 in all and number 1
            // in its zone.
            EXPECT_EQ(whole(chest.total_index), ++total);
            EXPECT_EQ(whole(chest.index), static_cast<int>(k) + 1);
            const bool last = k + 1 == rows[i].rewards.size();
            EXPECT_EQ(chest.is_last_wave, last);
            if (!last) {
                // last_wave starts at 0, so in a zone of 20 waves the chests before the last lie
                // on rising waves from 1 to 19. The last chest is told by its flag, and its wave
                // is not compared.
                EXPECT_GT(whole(chest.wave), last_wave);
                EXPECT_LT(whole(chest.wave), static_cast<int>(normal[i]->waves.size()));
            }
            last_wave = whole(chest.wave);
            EXPECT_FALSE(chest.rewards.empty());
        }
    }
    const auto& tiers = t().DTChallengeTier.get_data_list();
    ASSERT_FALSE(tiers.empty());
    for (const auto& row : tiers) EXPECT_LE(row.weights.size(), 4u);
}

TEST_F(ShippedConfig, StoreHoldsTheFixedProducts) {
    const auto& rows = t().DTIap.get_data_list();
    ASSERT_GE(rows.size(), 2u);
    for (const auto& r : rows) {
        // rfind with position 0 can match only at the very start, so this asks for the prefix
        // without searching the rest of the id.
        EXPECT_EQ(r.id.rfind(game::STORE_PRODUCT_PREFIX, 0), 0u) << r.id;
        EXPECT_EQ(is(r.iap_type, game::Gameiap_type::diamond), whole(r.usetype) == 0);
    }
    // The crystals offer sells the second row: a paid crystal pack.
    EXPECT_EQ(whole(rows[1].usetype), 0);
    EXPECT_FALSE(is(rows[1].buyType, game::Gameget_type::AD));
    int ad_rows = 0;
    for (const auto& r : rows) {
        // A true condition adds 1, so this counts the crystal packs paid for with an ad; there has
        // to be exactly one.
        ad_rows += whole(r.usetype) == 0 && is(r.buyType, game::Gameget_type::AD);
    }
    EXPECT_EQ(ad_rows, 1);

    const std::map<std::string, game::Gameiap_type> fixed = {
        {"dailypack", game::Gameiap_type::daily_pack},
        {"growthgift", game::Gameiap_type::growth_gift},
        {"advancegrowthgift", game::Gameiap_type::growth_gift},
        {"heropack0", game::Gameiap_type::hero_pack},
        {"heropack1", game::Gameiap_type::hero_pack},
        {"heropack2", game::Gameiap_type::hero_pack},
        {"johnpack", game::Gameiap_type::hero_pack},
        {"monthcard", game::Gameiap_type::month_card},
        {"advancemonthcard", game::Gameiap_type::month_card},
        {"noadspack2", game::Gameiap_type::noads}};
    for (const auto& [word, type] : fixed) {
        // The map holds only the short word of a product; store_product_id() makes the full id
        // from it, as it does for the zone packs below.
        const game::GameDRIap* row = t().DTIap.get(game::store_product_id(word));
        ASSERT_NE(row, nullptr) << word;
        EXPECT_TRUE(is(row->iap_type, type)) << word;
    }
    // The k-th zone pack belongs to zone k, and every normal zone has one.
    int k = 0;
    for (const auto& r : rows) {
        if (!is(r.iap_type, game::Gameiap_type::zone_pack)) continue;
        // k counts only the zone packs, so other products may stand between them, but the packs
        // themselves must come in zone order: the third one met has to be zonepack3.
        ++k;
        EXPECT_EQ(r.id, game::store_product_id("zonepack" + std::to_string(k)));
        EXPECT_GT(whole(r.pieces), 0);
    }
    EXPECT_EQ(k, static_cast<int>(zones_of(Gamezone_type::NORMAL).size()));

    int free_gold = 0;
    for (const auto& r : t().DTGoldIap.get_data_list()) {
        free_gold += is(r.buyType, game::Gameget_type::AD);
        EXPECT_GT(whole(r.price), 0);  // the ad row sells for crystals while it waits
    }
    EXPECT_EQ(free_gold, 1);

    const auto& offers = t().DTRoleIap.get_data_list();
    EXPECT_GE(offers.size(), 3u);
    for (const auto& r : offers) {
        EXPECT_GE(r.num.size(), 3u);
        // Amounts and prices go together by index, so a shorter price list would leave the last
        // amounts without a price.
        EXPECT_EQ(r.num.size(), r.price.size());
        EXPECT_NE(t().DTCharacter.get(r.roleid), nullptr);
        EXPECT_TRUE(grantable(whole(r.rewardid)));
        // The offer sells pieces of its own character: role 10004 needs reward 31003. Together
        // with grantable() this keeps the offers to the characters 10001 to 10009.
        EXPECT_EQ(whole(r.rewardid), whole(r.roleid) + 20999);
    }
}

TEST_F(ShippedConfig, ChestsGiftsAndNoticesHaveTheirFixedRows) {
    // A chest id maps to its number of openings and its currency: 110 opens ten times for gold,
    // 201 once for crystals.
    const std::map<int, std::pair<int, int>> chests = {
        {101, {1, GOLD}}, {110, {10, GOLD}}, {201, {1, DIAMOND}}, {210, {10, DIAMOND}}};
    for (const auto& [id, shape] : chests) {
        const game::GameDRShopChest* chest = t().DTShopChest.get(id);
        ASSERT_NE(chest, nullptr) << id;
        EXPECT_EQ(whole(chest->open_times), shape.first);
        EXPECT_EQ(whole(chest->cost_currency), shape.second);
    }
    // The crystal chest's contents panel shows its weights as percents.
    int weights = 0;
    bool robot = false;
    for (const auto& c : t().DTShopChest.get(201)->reward_infos) {
        weights += whole(c.weight);
        robot = robot || whole(c.rewardid) == RANDOM_CHARACTER;
    }
    EXPECT_EQ(weights, 100);
    EXPECT_TRUE(robot);

    const auto& percent = t().DTDiamondGainRolePercent.get_data_list();
    ASSERT_FALSE(percent.empty());
    for (size_t i = 0; i < percent.size(); ++i) {
        EXPECT_EQ(whole(percent[i].id), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(whole(percent.back().percent), 100);  // the count of openings stays in the table

    EXPECT_NE(t().DTGift.get(1001), nullptr);

    std::set<std::string> keys;
    for (const auto& r : t().DTRedPoint.get_data_list()) keys.insert(r.key_map);
    for (const char* key :
         {"main,challenge,top", "main,challenge,daily", "main,challenge,common",
          "main,first_charge", "main,sign_day", "main,partrol", "main,character", "main,talent",
          "main,shop", "main,fund", "main,seven_day", "main,zone_reward", "main,daily_piece"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

TEST_F(ShippedConfig, CalendarsTalentsFundAndPatrolHaveTheirShapes) {
    // Sign-in: one first-week and one later-week row for each week day.
    std::set<std::pair<bool, int>> days;
    for (const auto& r : t().DTDaily.get_data_list()) {
        // insert() tells through `second` whether the pair was new, so a day listed twice in one
        // calendar fails here; the 14 pairs asked for below are two calendars of seven days.
        EXPECT_TRUE(days.insert({r.novice, whole(r.dayNo)}).second);
        EXPECT_FALSE(r.exchange.empty());
    }
    EXPECT_EQ(days.size(), 14u);
    // Sign-in chests: five a page, two points apart.
    const auto& track = t().DTDailyReward.get_data_list();
    ASSERT_EQ(track.size() % 5, 0u);
    for (size_t i = 0; i < track.size(); ++i) {
        // The sixth row, i = 5, needs 2 * 6 = 12 points and opens page 5 / 5 + 1 = 2; the fifth
        // needs 10 and still belongs to page 1.
        EXPECT_EQ(whole(track[i].gain_amount), 2 * static_cast<int>(i + 1));
        EXPECT_EQ(whole(track[i].page), static_cast<int>(i / 5) + 1);
    }
    // Daily task chests rise; the tasks can reach the last one.
    int points = 0, last = 0;
    for (const auto& r : t().DTTaskDaily.get_data_list()) points += whole(r.point);
    for (const auto& r : t().DTTaskDailyReward.get_data_list()) {
        EXPECT_GT(whole(r.point), last);
        last = whole(r.point);
    }
    // The points of all tasks together must reach the last chest, or it could never be opened.
    // Both variables are set back to 0 before the event's tables use them again.
    EXPECT_GE(points, last);
    // The seven-day event: tasks on every day 1 to 7, chests rising up to the end reward.
    std::set<int> event_days;
    points = 0;
    for (const auto& r : t().DTSevenDay.get_data_list()) {
        event_days.insert(whole(r.day));
        points += whole(r.point);
    }
    EXPECT_EQ(event_days, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    last = 0;
    for (const auto& r : t().DTSevenDayReward.get_data_list()) {
        EXPECT_GT(whole(r.point), last);
        last = whole(r.point);
    }
    EXPECT_GE(points, last);
    // Mastery: a low chain of 60 nodes paid in gold beside a high chain of 10 in talent points.
    size_t low = 0, high = 0;
    // Nodes are counted by the exchanges and not by the rows, as one row can hold several. Quality
    // 1 is the low chain; any other quality counts as high.
    for (const auto& r : t().DTMastery.get_data_list()) {
        const bool is_low = whole(r.quality) == 1;
        (is_low ? low : high) += r.exchange.size();
        for (const auto& e : r.consume) EXPECT_EQ(whole(e.id), is_low ? GOLD : TALENT);
    }
    EXPECT_EQ(low, 60u);
    EXPECT_EQ(high, 10u);
    // Difficulty packages 0 to 5.
    std::set<int> difficulties;
    for (const auto& r : t().DTDifficulty.get_data_list()) difficulties.insert(whole(r.difficulty));
    EXPECT_EQ(difficulties, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Fund rows numbered 1, 2, ... with rising levels.
    last = 0;
    const auto& fund = t().DTFund.get_data_list();
    for (size_t i = 0; i < fund.size(); ++i) {
        EXPECT_EQ(whole(fund[i].id), static_cast<int>(i) + 1);
        EXPECT_GT(whole(fund[i].level), last);
        last = whole(fund[i].level);
    }
    // Patrol income for every player level from 0 to 100 (row = level + 1).
    for (int level = 0; level <= 100; ++level) {
        // Level 0 needs a row too, and it reads row 1, so level 100 reads row 101.
        EXPECT_NE(t().DTPartrol.get(level + 1), nullptr) << level;
    }
}

}  // namespace
