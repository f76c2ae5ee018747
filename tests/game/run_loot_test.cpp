// Kills and loot in the run scene: what a death drops (bonus gold on the first golds, the merge
// above fifty golds, neutral bonus drops, item boxes that grow rarer, diamond boxes), what a
// pickup pays where it is collected, the level-ups it brings, the on-death projectiles and
// explosions with their numbers' cache, and the wave that its bosses end once.
#include "game/main/run_loot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/UINew/game_end/game_end.h"
#include "game/UINew/panel_shop.h"
#include "game/effects/item_exploding_effect.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/overlap/hitbox.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/ui/hud/hud.h"
#include "game/weapons/weapon_service.h"
#include "game/zones/wave_group_data.h"
#include "game/zones/wave_manager.h"
#include "game/zones/wave_unit_data.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
using game::EntityType;
using test_support::SignalSpy;

// Units appear here, and their golds scatter by at most 100 along each axis, so a gold's
// destination stays between 100 and 300 in both x and y.
constexpr Vector2 FAR_FROM_PLAYER{200, 200};

// A loaded first wave whose own groups are stopped, so that only the units a test brings are
// on the field, far from the player, each with its own numbers.
class RunLoot : public test_support::RunSceneTest {
protected:
    // The tutorial for the first gold is marked as done, so that drops do not ask for it. The test
    // that needs the tutorial clears this again.
    RunLoot() { get<game::ProgressData>().save_tutorial(game::TutorialManager::COLLECT_GOLD); }

    // The wave is set before the load because the scene starts with the wave the run is on. The
    // helper returns a value, so it can only use EXPECT, and a failed load gives null.
    game::RunScene* start_wave(int64_t wave = 1) {
        run().current_wave = wave;
        game::RunScene* main = load();
        EXPECT_NE(main, nullptr);
        if (main) main->wave_manager()->clean_up_room();
        return main;
    }
    game::EntitySpawner& spawner() { return *scene()->spawner(); }
    // A unit as a finished birth brings it; each unit holds numbers of its own to change.
    game::Unit* bring(EntityType type = EntityType::ENEMY, int64_t value = 1) {
        // Neutrals and enemies have scenes of their own, picked by the kind's number.
        const int64_t kind = type == EntityType::NEUTRAL ? 100 : 1;
        // The end of a birth is called directly, so the unit stands on the field at once. The two
        // -1 take the place of the wave unit and group ids, as this unit belongs to no group.
        spawner().on_entity_birth_timeout(nullptr, type,
                                          eng().scenes().load(game::enemy_scene_path(kind)),
                                          FAR_FROM_PLAYER, nullptr, -1, -1);
        // The spawner puts a new unit at the end of the list for its type, which is where it is
        // picked up here.
        auto& list = type == EntityType::NEUTRAL ? spawner().neutrals : spawner().enemies;
        game::Unit* unit = list.back().get();
        unit->stats->value = value;
        // Consumables are off by default, so a kill leaves golds and coins alone unless a test
        // turns them on again.
        unit->stats->can_drop_consumables = false;
        return unit;
    }
    // A boss of the zone's last wave, brought by its group as the wave manager would.
    game::Unit* bring_boss() {
        // The boss is taken from the zone's last wave whatever wave is being played, so wave 5 can
        // be ended with the same unit.
        const auto& last = zones().current_zone->waves_data.back();
        for (const auto& group : last->groups_data) {
            if (!group->is_boss || group->wave_units_data.empty()) continue;
            const auto& unit = group->wave_units_data.front();
            // The unit keeps its real wave unit and group ids here, unlike in bring, so that its
            // death can be matched to the boss group it came from.
            spawner().on_entity_birth_timeout(nullptr, unit->type, unit->unit_scene,
                                              FAR_FROM_PLAYER, nullptr, unit->wave_unit_id,
                                              group->wave_groupt_id);
            return spawner().bosses.back().get();
        }
        // The failure is recorded without leaving the test, and the caller gets null.
        ADD_FAILURE() << "the last wave has no boss group";
        return nullptr;
    }
    // The values come in the order the golds dropped, which lets a test tell the first golds of a
    // kill from the later ones.
    std::vector<int64_t> gold_values() {
        std::vector<int64_t> values;
        for (const auto& gold : scene()->loot()->_golds) values.push_back(gold.get()->value);
        return values;
    }
    // The sum stays the same whichever gold a merge adds to, so tests can check it without knowing
    // the one picked.
    int64_t total_gold_value() {
        int64_t total = 0;
        for (int64_t value : gold_values()) total += value;
        return total;
    }
    template <class T>
    std::vector<T*> in_scene() {
        std::vector<T*> found;
        // Only direct children of the scene are looked at, and those of another type are passed
        // over by the cast.
        for (engine::Node* child : scene()->get_children()) {
            // A finished shot or blast waits switched off in the pool.
            auto* node = dynamic_cast<T*>(child);
            if (node && node->is_switched_on()) found.push_back(node);
        }
        return found;
    }
};

TEST_F(RunLoot, BonusGoldBoostsTheFirstGoldsOfAKillUntilItIsSpent) {
    // The fixture has marked the gold tutorial as done. Everything is cleared and only the
    // movement tutorial is stored again, so the first gold still has its tutorial to ask for.
    get<game::ProgressData>().clear_tutorial();
    get<game::ProgressData>().save_tutorial(game::TutorialManager::OPER_MOVEMENT);
    game::RunScene* main = start_wave();
    run().set_bonus_gold(2);
    bring(EntityType::ENEMY, 3)->die();
    // Three golds drop with a bonus of 2. The first two take one each and are worth 2, the third
    // finds nothing left and is worth 1, so the kill brings 5 in all.
    EXPECT_EQ(gold_values(), (std::vector<int64_t>{2, 2, 1}));
    EXPECT_EQ(run().bonus_gold, 0);
    ASSERT_EQ(main->loot()->_golds.size(), 3u);
    EXPECT_EQ(main->loot()->_golds[0].get()->boosted, 2);
    EXPECT_DOUBLE_EQ(main->loot()->_golds[0].get()->get_scale().x, 1.25);
    EXPECT_EQ(main->loot()->_golds[2].get()->boosted, 1);
    // The bonus goes into the golds only: there is one coin for each gold, boosted or not.
    EXPECT_EQ(main->loot()->_gold_coins.size(), 3u);
    // The first gold of the install asks for its tutorial once.
    EXPECT_TRUE(
        get<game::TutorialManager>().is_complete_tutorial(game::TutorialManager::COLLECT_GOLD));

    step();  // the drops join the arena at the frame's end, scattered around the corpse
    for (const auto& gold : main->loot()->_golds) {
        ASSERT_NE(gold.get()->get_parent(), nullptr);
        EXPECT_EQ(gold.get()->get_parent()->get_name(), "Items");
        // The destination is compared with the place of death, since a gold is still on its way
        // there in its first frame.
        const Vector2 way = gold.get()->push_back_destination - FAR_FROM_PLAYER;
        EXPECT_LE(std::abs(way.x), 100.0);
        EXPECT_LE(std::abs(way.y), 100.0);
    }
}

TEST_F(RunLoot, DropsFollowTheZoneRateForEnemiesAndTheNeutralPercentage) {
    struct Case {
        const char* name;
        EntityType type;
        double drop_rate;
        double neutral_gold_drops;
        size_t golds;
    };
    // Each unit has a value of 4. An enemy follows the zone's rate and ignores the neutral
    // percentage. A neutral ignores the rate and fits 4 x (1 + the percentage rounded to whole
    // hundreds): 50 % gives 4 x 2 = 8, 40 % gives 4 x 1 = 4 and 150 % gives 4 x 3 = 12.
    const Case cases[] = {
        {"enemy", EntityType::ENEMY, 1.0, 50, 4},
        {"enemy where the zone drops nothing", EntityType::ENEMY, 0.0, 50, 0},
        {"neutral at 50 %", EntityType::NEUTRAL, 0.0, 50, 8},
        {"neutral at 40 %", EntityType::NEUTRAL, 1.0, 40, 4},
        {"neutral at 150 %", EntityType::NEUTRAL, 1.0, 150, 12},
    };
    game::RunScene* main = start_wave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drops of the row before are removed, or they would be counted again and soon bring
        // the field near the fifty golds where merging begins.
        main->loot()->_golds.clear();
        main->loot()->_gold_coins.clear();
        run().set_zone_drop_rate(c.drop_rate);
        run().effects.set("neutral_gold_drops", c.neutral_gold_drops);
        bring(c.type, 4)->die();
        EXPECT_EQ(main->loot()->_golds.size(), c.golds);
        EXPECT_EQ(main->loot()->_gold_coins.size(), c.golds);
    }
}

TEST_F(RunLoot, AboveFiftyGoldsAKillAddsToOneOfThemButStillDropsItsCoins) {
    game::RunScene* main = start_wave();
    // One kill fills the field past the limit. With fifty golds lying there the next one still
    // drops by itself, which makes 51.
    bring(EntityType::ENEMY, 51)->die();
    ASSERT_EQ(main->loot()->_golds.size(), 51u);
    bring(EntityType::ENEMY, 3)->die();
    EXPECT_EQ(main->loot()->_golds.size(), 51u);
    // The second kill's 3 goes into a gold that lies there already: 51 + 3 = 54 in value with
    // still 51 golds, one of them now worth 1 + 3 = 4.
    EXPECT_EQ(total_gold_value(), 54);
    size_t grown = 0;
    for (const auto& gold : main->loot()->_golds) {
        if (gold.get()->value == 1) continue;
        ++grown;
        EXPECT_EQ(gold.get()->value, 4);
        // The grown gold is also drawn larger, so the player can see that it is worth more.
        EXPECT_DOUBLE_EQ(gold.get()->get_scale().x, 1.15);
    }
    EXPECT_EQ(grown, 1u);
    // Coins are never merged, so there are 51 + 3 of them.
    EXPECT_EQ(main->loot()->_gold_coins.size(), 54u);
}

TEST_F(RunLoot, EachItemBoxOfAWaveMakesTheNextOneRarer) {
    game::RunScene* main = start_wave();
    game::Unit* unit = bring();
    // The unit's own chances are fractions, while the run's effects below are percentages: a luck
    // of 50 multiplies by 1.5, and 10 adds 0.1.
    unit->stats->base_drop_chance = 0.2;
    unit->stats->item_drop_chance = 0.3;
    run().effects.set("stat_luck", 50);
    run().effects.set("stat_base_drop_chance", 10);
    run().effects.set("stat_item_drop_chance", 5);
    EXPECT_DOUBLE_EQ(main->loot()->consumable_drop_chance(*unit), 0.2 * 1.5 + 0.1);
    for (int64_t boxes : {0, 1, 2}) {
        SCOPED_TRACE(boxes);
        main->loot()->_items_spawned_this_wave = boxes;
        // Only the part scaled by luck is divided by the boxes so far, and the flat 0.05 stays
        // whole. 0.3 x 1.5 = 0.45 gives 0.5 for the first box, 0.275 for the second and 0.2 for
        // the third.
        EXPECT_DOUBLE_EQ(main->loot()->item_box_drop_chance(*unit),
                         0.3 * 1.5 / static_cast<double>(boxes + 1) + 0.05);
    }

    // Sure drops: an item box, counted for the wave, lying among the consumables.
    main->loot()->_items_spawned_this_wave = 0;
    // bring has switched consumables off. With both chances at 1 and luck only raising them, the
    // kill must drop a box.
    unit->stats->can_drop_consumables = true;
    unit->stats->base_drop_chance = 1;
    unit->stats->item_drop_chance = 1;
    unit->die();
    ASSERT_EQ(main->loot()->_consumables.size(), 1u);
    EXPECT_EQ(main->loot()->_consumables[0].get()->consumable_data,
              get<game::ItemService>().item_box);
    EXPECT_EQ(main->loot()->_items_spawned_this_wave, 1);
    step();
    EXPECT_EQ(main->loot()->_consumables[0].get()->get_parent()->get_name(), "Consumables");
}

TEST_F(RunLoot, AKindThatDropsDiamondBoxesNeverDropsAnItemBox) {
    game::RunScene* main = start_wave();
    const auto& catalogue = get<game::ItemService>();
    // A sure diamond box comes first. With the chance at 0 the kill still drops a consumable, but
    // one that is neither kind of box.
    for (double diamond_chance : {100.0, 0.0}) {
        SCOPED_TRACE(diamond_chance);
        main->loot()->_consumables.clear();
        run().effects.set("stat_diamond_drop_chance", diamond_chance);
        game::Unit* unit = bring();
        unit->drops_diamond_boxes = true;
        unit->stats->can_drop_consumables = true;
        unit->stats->base_drop_chance = 1;
        // An item box would be certain here for an ordinary unit, so its absence is due to the
        // unit's kind alone.
        unit->stats->item_drop_chance = 1;
        unit->die();
        ASSERT_EQ(main->loot()->_consumables.size(), 1u);
        const auto& data = main->loot()->_consumables[0].get()->consumable_data;
        EXPECT_NE(data, catalogue.item_box);
        EXPECT_EQ(data == catalogue.diamond_box, diamond_chance > 0);
    }
    // The counter that makes item boxes rarer counts item boxes only, so the two drops above leave
    // it at 0.
    EXPECT_EQ(main->loot()->_items_spawned_this_wave, 0);
}

TEST_F(RunLoot, ATierWithNothingUnlockedDropsNoConsumableAndSaysNothing) {
    game::RunScene* main = start_wave();
    // The unlocked list is emptied first and the pool built from it afterwards. In the other order
    // the pool would still hold the old consumables.
    get<game::ProgressData>().consumables_unlocked.clear();
    get<game::ItemService>().init_unlocked_pool();
    game::Unit* unit = bring();
    unit->stats->can_drop_consumables = true;
    unit->stats->base_drop_chance = 1;
    // With no chance of an item box the sure drop has to come from the empty pool.
    unit->stats->item_drop_chance = 0;
    // The log is cleared right before the kill, so that the check below sees only what the kill
    // itself has logged.
    eng().log().clear_lines();
    unit->die();
    step();
    EXPECT_TRUE(main->loot()->_consumables.empty());
    EXPECT_FALSE(eng().log().captured("pool"));
    EXPECT_EQ(main->loot()->_golds.size(), 1u);  // the rest of the loot drops all the same
}

TEST_F(RunLoot, GoldPaysTheRunWhenThePlayerTakesItAndBoostsTheNextWaveAtTheCollector) {
    game::RunScene* main = start_wave();
    bring(EntityType::ENEMY, 2)->die();
    step();
    ASSERT_EQ(main->loot()->_golds.size(), 2u);
    const int64_t gold_before = run().gold;
    const double xp_before = run().current_xp;
    const int64_t challenge_before = get<game::ChallengeManager>().get_challenge_count("MATERIAL");

    game::Gold* taken = main->loot()->_golds[0].get();
    // Whoever a gold is attracted to decides what it pays. Taken by the player it adds to the
    // gold, the experience and the challenge count.
    taken->attract_to(main->_player.get());
    taken->pickup();
    EXPECT_EQ(run().gold, gold_before + 1);
    EXPECT_DOUBLE_EQ(run().current_xp, xp_before + 1);
    EXPECT_EQ(run().bonus_gold, 0);
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("MATERIAL"), challenge_before + 1);
    EXPECT_EQ(main->loot()->_golds.size(), 1u);

    game::Gold* gathered = main->loot()->_golds[0].get();
    // Taken by the bag, the same kind of gold leaves the run's gold alone and adds to the bonus,
    // which boosts golds that drop later.
    gathered->attract_to(main->loot()->_gold_bag.get());
    gathered->pickup();
    EXPECT_EQ(run().gold, gold_before + 1);
    EXPECT_EQ(run().bonus_gold, 1);
    EXPECT_TRUE(main->loot()->_golds.empty());

    // Coins count wherever they are collected.
    const int64_t coins_before = run().gold_coin_drop;
    // The loop runs over a copy, because each pickup takes its coin out of the list and would
    // upset a loop over the list itself.
    for (const auto& coin : std::vector(main->loot()->_gold_coins)) coin.get()->pickup();
    EXPECT_EQ(run().gold_coin_drop, coins_before + 2);
    EXPECT_TRUE(main->loot()->_gold_coins.empty());
}

// A collected gold or coin waits for the next drop, which gets it back as a new one: its boost,
// growth, target and the listeners of its last drop gone.
TEST_F(RunLoot, ACollectedGoldOrCoinDropsAgainAsANewOne) {
    game::RunScene* main = start_wave();
    // One bonus gold makes the first drop a boosted one, so a boost that is not reset would show
    // on the second drop.
    run().set_bonus_gold(1);
    bring()->die();
    step();
    ASSERT_EQ(main->loot()->_golds.size(), 1u);
    ASSERT_EQ(main->loot()->_gold_coins.size(), 1u);
    game::Gold* first = main->loot()->_golds[0].get();
    game::GoldCoin* first_coin = main->loot()->_gold_coins[0].get();
    ASSERT_EQ(first->boosted, 2);
    first->attract_to(main->_player.get());
    first->pickup();
    first_coin->pickup();
    // The frame lets the collected gold and coin go back to waiting before the next kill asks for
    // new ones.
    step();

    bring()->die();
    step();
    ASSERT_EQ(main->loot()->_golds.size(), 1u);
    game::Gold* again = main->loot()->_golds[0].get();
    // The same address shows that the object was used again and not made anew. The checks that
    // follow would prove nothing on a fresh one.
    EXPECT_EQ(again, first);
    EXPECT_EQ(main->loot()->_gold_coins[0].get(), first_coin);
    EXPECT_EQ(again->value, 1);
    EXPECT_EQ(again->boosted, 1);
    EXPECT_DOUBLE_EQ(again->get_scale().x, 1.0);
    EXPECT_FALSE(again->is_picked_up());
    // A target left over from the last drop would pull the new gold to the player from the start.
    EXPECT_EQ(again->attracted_by().get(), nullptr);
    EXPECT_TRUE(again->is_physics_processing()) << "it slides and rests as a new drop does";
    EXPECT_EQ(again->get_parent()->get_name(), "Items");

    again->attract_to(main->_player.get());
    // The counts are read again here, because the first pickup has paid already.
    const int64_t gold_before = run().gold;
    const int64_t coins_before = run().gold_coin_drop;
    again->pickup();
    main->loot()->_gold_coins[0].get()->pickup();
    EXPECT_EQ(run().gold, gold_before + 1) << "paid once, by this drop's listeners alone";
    EXPECT_EQ(run().gold_coin_drop, coins_before + 1);
}

TEST_F(RunLoot, LuckyDoublesAndTheGoldChallengeEachDoubleAPickedGold) {
    struct Case {
        double chance_double_gold;
        bool gold_challenge;
        int64_t worth;
    };
    game::RunScene* main = start_wave();
    // The two doublings multiply each other: neither leaves 1, either one gives 2, and both give 2
    // x 2 = 4.
    for (const Case& c :
         {Case{0, false, 1}, Case{100, false, 2}, Case{0, true, 2}, Case{100, true, 4}}) {
        SCOPED_TRACE(c.worth);
        run().effects.set("chance_double_gold", c.chance_double_gold);
        run().is_gold_challenge = c.gold_challenge;
        bring()->die();
        step();
        // The newest gold is at the end of the list.
        game::Gold* gold = main->loot()->_golds.back().get();
        gold->attract_to(main->_player.get());
        const int64_t before = run().gold;
        gold->pickup();
        EXPECT_EQ(run().gold - before, c.worth);
        // The gold is still readable after its pickup, and its boost shows the same factor that
        // was paid.
        EXPECT_EQ(gold->boosted, c.worth);
    }
    // The flag belongs to the run and not to the scene, so it is put back by hand.
    run().is_gold_challenge = false;
}

TEST_F(RunLoot, BoxesPickedUpPayAndQueueAsTheirKindSays) {
    struct Case {
        const char* name;
        std::shared_ptr<game::ConsumableData> data;
        int64_t gold;
        int64_t diamonds;
        bool queued;
    };
    game::RunScene* main = start_wave();
    run().effects.set("item_box_gold", 5);
    const auto& catalogue = get<game::ItemService>();
    // The item box pays the 5 set by the effect above and waits in the queue to be opened. The
    // diamond box pays one diamond at once, and the ordinary consumable pays neither.
    const Case cases[] = {
        {"item box", catalogue.item_box, 5, 0, true},
        {"diamond box", catalogue.diamond_box, 0, 1, false},
        {"repair", catalogue.get_consumable_to_drop(), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.data, nullptr);
        main->loot()->_consumables_to_process.clear();
        // The spy is made anew for each row, so it counts only the signals of that row's pickup.
        SignalSpy<std::shared_ptr<game::ConsumableData>> queued(
            main->loot()->consumable_to_process_added);
        game::Unit* unit = bring();
        unit->stats->can_drop_consumables = true;
        unit->stats->base_drop_chance = 1;
        unit->stats->item_drop_chance = 1;
        unit->die();
        step();
        game::Consumable* box = main->loot()->_consumables.back().get();
        // A sure drop brings a real box with its listeners connected. Its data is then swapped for
        // the row's kind, which works because the kind is read at the pickup.
        box->consumable_data = c.data;
        const int64_t gold = run().gold;
        const int64_t diamonds = run().diamond_drop;
        box->pickup();
        EXPECT_EQ(run().gold - gold, c.gold);
        EXPECT_EQ(run().diamond_drop - diamonds, c.diamonds);
        EXPECT_EQ(main->loot()->_consumables_to_process.size(), c.queued ? 1u : 0u);
        EXPECT_EQ(queued.count(), c.queued ? 1u : 0u);
        EXPECT_TRUE(main->loot()->_consumables.empty());
    }
}

TEST_F(RunLoot, ThreeLevelsFromOnePickupQueueThreeChoicesAndHealThreeTimes) {
    game::RunScene* main = start_wave();
    run().current_xp = 0;
    // The experience starts at 0, so the sum of the next three levels' needs is exactly what
    // carries the run up three levels.
    const int64_t needed = game::RunData::get_xp_needed(run().current_level + 1) +
                           game::RunData::get_xp_needed(run().current_level + 2) +
                           game::RunData::get_xp_needed(run().current_level + 3);
    const int64_t level = run().current_level;
    const double max_hp = run().effects.get("stat_max_hp").to_real();
    SignalSpy<int64_t> heals(run().healing_effect);
    bring(EntityType::ENEMY, 1)->die();
    step();
    game::Gold* gold = main->loot()->_golds.back().get();
    // The value is raised on the gold that lies there. Giving the enemy that value would drop many
    // golds and not one large pickup.
    gold->value = needed;
    gold->attract_to(main->_player.get());
    gold->pickup();
    EXPECT_EQ(run().current_level, level + 3);
    // Each level passed on the way is queued in order, so none of the three choices is lost when a
    // single pickup brings them together.
    EXPECT_EQ(main->wave_end()->_upgrades_to_process,
              (std::vector<int64_t>{level + 1, level + 2, level + 3}));
    EXPECT_DOUBLE_EQ(run().effects.get("stat_max_hp").to_real(), max_hp + 3);
    // Each level heals 1 and adds 1 to the maximum health, one signal for each level and not a
    // single one of 3.
    EXPECT_EQ(heals.emissions(), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(main->hud()->level_label->get_text(), "LV." + std::to_string(level + 3));
}

TEST_F(RunLoot, EveryKillCountsAndFiresItsEffectsEvenWithoutLoot) {
    game::RunScene* main = start_wave();
    auto& challenges = get<game::ChallengeManager>();
    const int64_t kills = run().kill_enemies;
    const int64_t enemy_events = challenges.get_challenge_count("ENEMY");
    const int64_t daily = challenges.get_task_daily_count("ENEMY");
    auto projectile = std::make_shared<game::RangedWeaponStats>();
    // An entry holds the number of projectiles, their stats and a flag, so this one fires two
    // shots for each death.
    run().effects.set("projectiles_on_death", engine::Array{engine::Array{2, projectile, false}});

    game::Unit* capped = bring(EntityType::ENEMY, 5);
    // The unit would drop five golds by its value, so the empty lists below are the work of this
    // switch. The kill, its challenge events and its projectiles must still come through.
    capped->can_drop_loot = false;
    capped->die();
    step();
    EXPECT_TRUE(main->loot()->_golds.empty());
    EXPECT_TRUE(main->loot()->_gold_coins.empty());
    EXPECT_EQ(run().kill_enemies, kills + 1);
    EXPECT_EQ(challenges.get_challenge_count("ENEMY"), enemy_events + 1);
    EXPECT_EQ(challenges.get_task_daily_count("ENEMY"), daily + 1);
    EXPECT_EQ(in_scene<game::PlayerProjectile>().size(), 2u);
}

TEST_F(RunLoot, DeathProjectilesUseEachEntrysOwnNumbersComputedOnceUntilAReload) {
    game::RunScene* main = start_wave();
    auto weak = std::make_shared<game::RangedWeaponStats>();
    weak->damage = 3;
    auto strong = std::make_shared<game::RangedWeaponStats>();
    strong->damage = 40;
    run().effects.set("projectiles_on_death",
                      engine::Array{engine::Array{2, weak, false}, engine::Array{1, strong, true}});
    const auto& weapons = get<game::WeaponService>();
    // The expected damage is computed by the same service as in the fight, because the shots carry
    // the numbers after the run's bonuses and not the raw 3 and 40.
    const int64_t weak_damage = weapons.init_ranged_stats(weak.get())->damage;
    const int64_t strong_damage = weapons.init_ranged_stats(strong.get())->damage;
    // If both came out equal, a shot using the wrong entry's numbers could not be told from a
    // right one.
    ASSERT_NE(weak_damage, strong_damage);

    bring()->die();
    step();
    std::vector<int64_t> damages;
    for (auto* shot : in_scene<game::PlayerProjectile>())
        damages.push_back(shot->weapon_stats->damage);
    // The shots are sorted because the order in which they join the scene is not part of what is
    // tested.
    std::sort(damages.begin(), damages.end());
    EXPECT_EQ(damages, (std::vector<int64_t>{weak_damage, weak_damage, strong_damage}));

    ASSERT_EQ(main->loot()->_proj_on_death_stat_cache.size(), 2u);
    // The cache is keyed by the entry's stats. Holding the pointer here keeps the old numbers
    // alive after the cache is emptied, so they can still be compared with the new ones.
    const auto cached = main->loot()->_proj_on_death_stat_cache.at(weak);
    bring()->die();
    EXPECT_EQ(main->loot()->_proj_on_death_stat_cache.at(weak), cached);
    // Any stat change reloads the stats, and the next kill computes the numbers again.
    run().add_stat("stat_percent_damage", 100);
    EXPECT_TRUE(main->loot()->_proj_on_death_stat_cache.empty());
    bring()->die();
    // The new pointer shows that the numbers were computed again, and the greater damage that the
    // raised stat went into them.
    EXPECT_NE(main->loot()->_proj_on_death_stat_cache.at(weak), cached);
    EXPECT_GT(main->loot()->_proj_on_death_stat_cache.at(weak)->damage, cached->damage);
}

TEST_F(RunLoot, TwoDeathExplosionsMakeOneBlastOfTwiceTheFirstOnesDamage) {
    game::RunScene* main = start_wave();
    // Builds an entry that differs only in its chance, where 1.0 always explodes and 0.0 never
    // does, and in its damage.
    auto explosion = [](double chance, int64_t damage) {
        auto effect = std::make_shared<game::ItemExplodingEffect>();
        effect->chance = chance;
        effect->explosion_scene = std::string(game::PLAYER_EXPLOSION_SCENE);
        effect->stats = std::make_shared<game::RangedWeaponStats>();
        effect->stats->damage = damage;
        return effect;
    };
    const auto first = explosion(1.0, 10);
    // The second entry's 99 is far from the first one's 10, so a blast that used it or added the
    // two up would stand out.
    run().effects.set("explode_on_death", engine::Array{first, explosion(1.0, 99)});
    const int64_t one = get<game::WeaponService>().init_base_stats(*first->stats)->damage;
    game::Unit* enemy = bring();
    // The position is read before the death, after which the unit should no longer be asked for
    // it.
    const Vector2 at = enemy->get_global_position();
    enemy->die();
    step();
    auto blasts = in_scene<game::PlayerExplosion>();
    ASSERT_EQ(blasts.size(), 1u);
    // The number of entries multiplies the first one's damage: two entries give 2 x its computed
    // damage, whatever the second one holds.
    EXPECT_EQ(blasts[0]->hitbox()->damage, 2 * one);
    EXPECT_EQ(blasts[0]->get_global_position(), at);

    // The first entry's chance decides for all.
    run().effects.set("explode_on_death", engine::Array{explosion(0.0, 10), explosion(1.0, 10)});
    // The first blast needs these frames to run out and be switched off, or it would be found
    // again by the check below.
    step(60);
    bring()->die();
    step();
    EXPECT_TRUE(in_scene<game::PlayerExplosion>().empty());
    (void)main;
}

TEST_F(RunLoot, LuckDamagesARandomOtherEnemyOnAKillAndNothingWhenNoneIsLeft) {
    start_wave();
    // The second number is a percentage of the luck: 50 % of the luck of 20 gives the 10 expected
    // below, before the run's damage bonuses.
    run().effects.set("dmg_when_death_from_luck", engine::Array{100, 50});
    run().effects.set("stat_luck", 20);
    game::Unit* dying = bring();
    game::Unit* other = bring();
    // Dodge and armor are set to 0 so that the hit lands in full, and the health of 1000 lets the
    // unit survive it and show the exact loss.
    other->max_stats.dodge = other->current_stats.dodge = 0;
    other->max_stats.armor = other->current_stats.armor = 0;
    other->current_stats.health = 1000;
    dying->die();
    EXPECT_EQ(other->current_stats.health, 1000 - run().get_dmg(10));
    other->die();  // the last one: nobody to hurt
    EXPECT_TRUE(spawner().enemies.empty());
}

TEST_F(RunLoot, TheSecondOfTwoBossesCutsTheClockUnderDoubleBoss) {
    // The effect is set before the wave is loaded, so that the wave starts with it.
    run().effects.set("double_boss", 1);
    game::RunScene* main = start_wave(5);
    game::Unit* first = bring_boss();
    game::Unit* second = bring_boss();
    ASSERT_NE(second, nullptr);
    const double wave_length = main->wave_timer()->wait_time;
    first->die();
    // With two bosses expected, the first death changes neither the clock nor the state of the
    // wave.
    EXPECT_DOUBLE_EQ(main->wave_timer()->wait_time, wave_length);
    EXPECT_FALSE(main->_cleaning_up);
    second->die();
    // The second death does not wait for the timer. It begins the cleaning up and cuts the clock
    // to a tenth of a second.
    EXPECT_DOUBLE_EQ(main->wave_timer()->wait_time, 0.1);
    EXPECT_TRUE(main->_cleaning_up);
}

TEST_F(RunLoot, ABossGroupEndsItsWaveOnceGoingOnToTheShopBeforeTheLastWaveWinningOnIt) {
    struct Case {
        const char* name;
        bool last;
    };
    // The number of waves comes from the zone's data, so the second case stays the last wave if
    // the zone grows.
    const int64_t waves = static_cast<int64_t>(zones().current_zone->waves_data.size());
    for (const Case& c : {Case{"wave 5", false}, Case{"the last wave", true}}) {
        SCOPED_TRACE(c.name);
        auto& challenges = get<game::ChallengeManager>();
        const int64_t ends = challenges.get_task_daily_count("WAVE");
        const int64_t bosses = challenges.get_challenge_count("BOSS");
        game::RunScene* main = start_wave(c.last ? waves : 5);
        bring_boss()->die();
        EXPECT_TRUE(main->_cleaning_up);
        // A boss ends either wave, but only on the last one does its death count as beating them
        // all, which makes the run a won one.
        EXPECT_EQ(main->wave_end()->_is_all_boss_died, c.last);
        EXPECT_EQ(challenges.get_challenge_count("BOSS"), bosses + 1);
        play(0.5);  // the cut clock runs out and changes nothing more
        // Both the boss's death and the timer running out could end the wave. A rise of exactly 1
        // shows that the second of them does not count again.
        EXPECT_EQ(challenges.get_task_daily_count("WAVE"), ends + 1);
        play(4);
        // The time played lets the end of the wave run its course before the scene is read: the
        // shop follows wave 5, and the end-of-run screen follows the last wave.
        EXPECT_EQ(scene_path(), c.last ? game::GameEnd::PATH : game::PanelShop::PATH);
        EXPECT_EQ(run().run_won, c.last);
        // The run outlives the scene, so a win is taken back before anything else uses it.
        run().run_won = false;
    }
}

}  // namespace
