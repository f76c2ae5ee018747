// The end of a wave and of the run: the end-of-wave conversions and harvest, the leftovers sent
// to their collectors, an endless run's best wave, the offers of the hand-over by the wave's
// number, a run lost and a run won from the wave's start to the end-of-run screen, the wave's
// end running once whoever asks, bosses felled before the last wave, the hand-over going on past
// a panel that cannot show, the stat reloads on 30-gold crossings and the developer keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/UINew/game_end/game_end.h"
#include "game/UINew/panel_shop.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/effects/convert_stat_effect.h"
#include "game/entities/units/enemies/boss.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/items/pickups/item.h"
#include "game/main/my_camera.h"
#include "game/main/run_loot.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/item_service.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/hud/wave_cleared_label.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// Fixture for tests that load the run's scene and end its wave. What a test puts into run() before
// load() is what the loaded wave plays with, so the usual order is effects and wave number,
// load(), gold, then the end of the wave.
class RunWaveEnd : public test_support::RunSceneTest {
protected:
    RunWaveEnd() {
        // Nothing of the run's own rules at the wave's end unless a test asks for it.
        for (const char* key : {"stat_harvesting", "pacifist"}) run().effects.set(key, 0);
        // Both effects are lists of rows, so they are emptied with an array where the two number
        // effects above get 0. A test that needs one puts in its own list.
        run().effects.set("stats_end_of_wave", engine::Array{});
        run().effects.set("convert_stats_end_of_wave", engine::Array{});
    }

    game::PlayerInfo& record() { return get<game::PlayerData>().getPlayer(); }
    // Waves are numbered from 1, so the count of the zone's waves is also the number of its last
    // one.
    int64_t last_wave() { return static_cast<int64_t>(zones().current_zone->waves_data.size()); }
    // Straight from the gold held to `gold`, in one change.
    void set_gold(int64_t gold) {
        // One change matters to the test of the 30-gold crossings: going through 0 on the way
        // would add crossings of its own. When the amount is already held, neither branch runs and
        // no change of gold takes place.
        if (gold > run().gold) {
            run().add_gold(gold - run().gold);
        } else if (gold < run().gold) {
            run().remove_gold(run().gold - gold);
        }
    }
    // Builds one row for the list of end-of-wave conversions: `pct` is the share of the gold
    // offered, `chunk` the gold taken at a time, `to_value` what a chunk adds to `to_stat`.
    // conversion(25, 10, "stat_max_hp", 1) with 85 gold takes 20 and adds 2 max HP.
    static engine::Variant conversion(double pct, int64_t chunk, const char* to_stat,
                                      int64_t to_value) {
        auto effect = std::make_shared<game::ConvertStatEffect>();
        effect->key = "materials";
        effect->value = chunk;
        effect->pct_converted = pct;
        effect->to_stat = to_stat;
        effect->to_value = to_value;
        return engine::Variant(effect);
    }
    // The gold, coin or consumable pickup `T` lying at the player's feet, listed as the scene
    // lists what drops.
    template <class T>
    T* drop(game::RunScene& main) {
        auto* pickup = main.get_node("Items")->add_child(std::make_unique<T>());
        // The spot is 400 units to the player's right. The push-back destination gets the same
        // point as the position, so the two agree from the start. The pickup is parented under
        // Items here, and the test enters it in the loot's lists itself.
        const engine::Vector2 at =
            main._player.get()->get_global_position() + engine::Vector2{400, 0};
        pickup->set_global_position(at);
        pickup->push_back_destination = at;
        return pickup;
    }
};

TEST_F(RunWaveEnd, ConversionsTakeWholeChunksOfTheirShareInListOrder) {
    struct Case {
        const char* name;
        std::vector<engine::Variant> conversions;
        int64_t gold_after;
        int64_t max_hp_added;
    };
    const Case cases[] = {
        // 25 % of 85 is 21.25: two chunks of 10, into 2 max HP.
        {"one", {conversion(25, 10, "stat_max_hp", 1)}, 65, 2},
        // 10 % of 85 is 8.5, no whole chunk of 10; the next one still converts.
        {"first without a chunk",
         {conversion(10, 10, "stat_max_hp", 5), conversion(25, 10, "stat_max_hp", 1)},
         65,
         2},
        // Gold back into gold: 50 % of 85 in chunks of 20 is 2 chunks, 40 out and 6 in.
        {"gold into gold", {conversion(50, 20, "materials", 3)}, 51, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the list of the case before, so conversions do not pile up from one case to the
        // next.
        run().effects.set("convert_stats_end_of_wave", engine::Array(c.conversions));
        game::RunScene* main = load();
        set_gold(85);
        // Read anew in each case because the run is not reset between them, and the 2 max HP won
        // in one case are still there in the next.
        const double max_hp = run().get_stat("stat_max_hp");
        // Calls the handler of the wave's clock directly, so no time passes between setting the
        // gold and converting it.
        main->wave_end()->do_WaveTimer_timeout();
        EXPECT_EQ(run().gold, c.gold_after);
        EXPECT_DOUBLE_EQ(run().get_stat("stat_max_hp"),
                         max_hp + static_cast<double>(c.max_hp_added));
    }
}

TEST_F(RunWaveEnd, TheHarvestCountsTheSparedEnemiesGrowsAndNeverLeavesGoldBelowZero) {
    struct Case {
        const char* name;
        int64_t harvesting;
        int64_t pacifist;
        int64_t gold_before;
        int64_t gold_after;
        int64_t xp_added;
        int64_t harvesting_after;  // once the harvesting timer has run out
    };
    // Gold and experience gain the same sum, harvesting plus the pacifist share: 10 + 1 = 11 in
    // the first case, 20 % of 10 enemies = 2 in the second. In the third, 20 - 50 stops at 0 gold,
    // experience stays at 0, and a negative harvesting does not grow.
    const Case cases[] = {
        // 10 alive or removed x 5 % = 0.5, rounded to 1; the growth is 10 x 5 % rounded up.
        {"harvest with pacifist", 10, 5, 0, 11, 11, 11},
        {"pacifist alone", 0, 20, 4, 6, 2, 0},
        {"negative harvest", -50, 0, 20, 0, 0, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run().effects.set("stat_harvesting", c.harvesting);
        run().effects.set("pacifist", c.pacifist);
        game::RunScene* main = load();
        set_gold(c.gold_before);
        // Starts from zero so that the experience read afterwards is just what the harvest gave.
        run().current_xp = 0;
        game::EntitySpawner* spawner = main->spawner();
        // Drops what the spawner already lists, since an enemy left there would raise the count of
        // ten that the cases reckon with.
        spawner->enemies.clear();
        engine::Node* holder = main->add_child(std::make_unique<engine::Node>("Spared"));
        for (int i = 0; i < 7; ++i) {
            // Plain units are enough, as the pacifist share goes by how many enemies are listed.
            // The scene owns them through the holder, and the spawner's list refers to them.
            auto* enemy = holder->add_child(std::make_unique<game::Unit>("Enemy"));
            spawner->enemies.emplace_back(enemy);
        }
        // Enemies taken out to save performance still count as spared: 7 listed + 3 removed = 10.
        spawner->enemies_removed_for_perf = 3;
        main->wave_end()->do_WaveTimer_timeout();
        EXPECT_EQ(run().gold, c.gold_after);
        EXPECT_DOUBLE_EQ(run().current_xp, static_cast<double>(c.xp_added));
        // Harvesting grows when its own timer runs out, later than the gold and experience, which
        // are there as soon as the handler returns.
        play(game::RunScene::HARVESTING_DELAY + 0.1);
        EXPECT_DOUBLE_EQ(run().get_stat("stat_harvesting"),
                         static_cast<double>(c.harvesting_after));
    }
}

TEST_F(RunWaveEnd, LeftoversFlyToTheirCollectorsAndItemBoxesToThePlayer) {
    game::RunScene* main = load();
    play(0.1);
    auto* gold = drop<game::Gold>(*main);
    auto* coin = drop<game::GoldCoin>(*main);
    auto* box = drop<game::Consumable>(*main);
    // The two consumables differ in their data alone: the item box is sent to the player at the
    // wave's end, the other one is left where it lies.
    box->consumable_data = get<game::ItemService>().item_box;
    auto* repair = drop<game::Consumable>(*main);
    repair->consumable_data = get<game::ItemService>().get_consumable_to_drop();
    ASSERT_NE(box->consumable_data, nullptr);
    ASSERT_NE(repair->consumable_data, nullptr);
    // A precondition of the last attraction check below: a consumable marked for processing at the
    // end of the wave would not show that an ordinary one stays put.
    ASSERT_FALSE(repair->consumable_data->to_be_processed_at_end_of_wave);
    // The pickups were made by hand, so they are entered here in the lists of leftovers, one list
    // for each kind.
    main->loot()->_golds.emplace_back(gold);
    main->loot()->_gold_coins.emplace_back(coin);
    main->loot()->_consumables.emplace_back(box);
    main->loot()->_consumables.emplace_back(repair);
    // Connected before the wave ends, so that a pickup gathered early would be counted too. The
    // counts are read from the spies, not from pickups that may be gone by then.
    SignalSpy<game::Item*> gold_taken(gold->picked_up);
    SignalSpy<game::Item*> coin_taken(coin->picked_up);
    SignalSpy<game::Item*> box_taken(box->picked_up);
    ASSERT_FALSE(main->hud()->bonus_gold->is_visible());  // no bonus gold yet

    main->wave_end()->do_WaveTimer_timeout();
    EXPECT_TRUE(main->hud()->bonus_gold->is_visible());
    // The constant is a bit number, while the layer is a mask, hence the shift. Comparing the
    // whole mask shows that gold and coins keep no other layer.
    constexpr int64_t LEFTOVER = int64_t{1} << game::Item::LEFTOVER_LAYER_BIT;
    EXPECT_EQ(gold->get_collision_layer(), LEFTOVER);
    EXPECT_EQ(coin->get_collision_layer(), LEFTOVER);
    EXPECT_EQ(gold->attracted_by().get(), main->loot()->_gold_bag.get());
    EXPECT_EQ(coin->attracted_by().get(), main->loot()->_gold_coin_bag.get());
    EXPECT_EQ(box->attracted_by().get(), main->_player.get());
    // No collector is set for the ordinary consumable, neither a bag nor the player.
    EXPECT_EQ(repair->attracted_by().get(), nullptr);
    // The collectors stand under their counters' markers (the counter shown moves its marker,
    // which the collector follows at the next step) and gather what reaches them.
    step(2);
    EXPECT_LT(main->loot()->_gold_bag.get()->get_global_position().distance_to(
                  main->loot()->get_gold_bag_pos()),
              1.0);
    EXPECT_LT(main->loot()->_gold_coin_bag.get()->get_global_position().distance_to(
                  main->loot()->get_gold_coin_bag_pos()),
              1.0);
    // Long enough for the three pickups to arrive, and a count of exactly one shows that arriving
    // does not gather a pickup twice.
    play(1.3);
    EXPECT_EQ(gold_taken.count(), 1u);
    EXPECT_EQ(coin_taken.count(), 1u);
    EXPECT_EQ(box_taken.count(), 1u);
}

TEST_F(RunWaveEnd, AnEndlessRunKeepsItsBestWaveWithTheCharacterInTheZone) {
    ASSERT_FALSE(get<game::ItemService>().characters.empty());
    // The record is looked up by character and zone, so a character has to be chosen before the
    // lookup.
    run().current_character = get<game::ItemService>().characters.front();
    const auto record = get<game::ProgressData>().get_character_difficulty_info(
        run().current_character->my_id, run().current_zone);
    ASSERT_NE(record, nullptr);
    // The cases share one record, so their order counts: it starts at -1 and a normal run leaves
    // it there, endless wave 4 raises it to 4, and endless wave 2 then has a higher number to fail
    // against.
    struct Case {
        bool endless;
        int64_t wave;
        int64_t best_after;
    };
    // A normal run leaves the record alone; a lower wave does not beat a higher one.
    for (const Case& c : {Case{false, 3, -1}, Case{true, 4, 4}, Case{true, 2, 4}}) {
        SCOPED_TRACE(c.wave);
        run().is_endless_run = c.endless;
        run().current_wave = c.wave;
        load()->wave_end()->do_WaveTimer_timeout();
        EXPECT_EQ(record->max_endless_wave_beaten.wave_number, c.best_after);
    }
}

TEST_F(RunWaveEnd, TheMaterialsOfferFollowsEvenWavesAndTheShopsAdEveryThirdAfterAFinishedRun) {
    // The wave's clock runs out after about a second, which is the 1.1 in the waiting time below.
    // The player cannot die, so no case turns into a lost run.
    debug().instant_waves = true;
    debug().invulnerable = true;
    struct Case {
        int64_t wave;
        int64_t finished_runs;
        bool offer;
        bool interstitial;
    };
    // Wave 6 is both even and a third wave, so it gets the offer and the ad. With no finished run
    // it gets neither, and wave 3 gets no ad.
    const Case cases[] = {
        {2, 1, true, false}, {3, 1, false, true},  {4, 1, true, false},
        {6, 1, true, true},  {6, 0, false, false}, {3, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave) + ", runs " +
                     std::to_string(c.finished_runs));
        record().game_end_count = c.finished_runs;
        run().current_wave = c.wave;
        // Set back for each case, so that the count afterwards is 0 or 1 for this hand-over alone.
        run().shop_inter_ad_count = 0;
        load();
        // Wave 2's weapon offer comes first for a player who has finished a run.
        if (auto* weapon =
                get<game::UI>().get_ui_as<game::PanelMinigunOffer>(game::PanelMinigunOffer::NAME))
            weapon->decline_button()->pressed.emit();
        // Covers the short wave, the delay after its end and a tenth of a second more for the
        // hand-over itself.
        play(1.1 + game::WaveEnd::END_WAVE_DELAY + 0.1);
        auto* offer =
            get<game::UI>().get_ui_as<game::PanelMaterialsOffer>(game::PanelMaterialsOffer::NAME);
        EXPECT_EQ(offer != nullptr, c.offer);
        if (offer) {
            EXPECT_NE(scene_path(), game::PanelShop::PATH);  // the shop waits for the answer
            // Declining is an answer too: the hand-over goes on, and two steps are enough for the
            // shop to become the current scene.
            offer->decline_button()->pressed.emit();
            step(2);
        }
        EXPECT_EQ(scene_path(), game::PanelShop::PATH);
        EXPECT_EQ(run().shop_inter_ad_count, c.interstitial ? 1 : 0);
    }
}

TEST_F(RunWaveEnd, ALostLastWaveEndsOnTheEndOfRunScreenAsALoss) {
    // On the last wave the end of the run could also be a win, so this checks that the death
    // decides it and not the wave's number.
    run().current_wave = last_wave();
    // Set to true first, so that the check below sees it being cleared.
    get<game::ProgressData>().current_run_state.set("has_run_state", true);
    game::RunScene* main = load();
    play(0.5);
    // The number of losses carries over from earlier runs, so the test compares with the count
    // before the death.
    const int64_t lost_before = get<game::OtherData>().get_DangerLostInfo().get_stat_event(
        std::string(game::DangerPackManager::LOST_KEY) + "1");
    main->_player.get()->die();
    EXPECT_TRUE(main->wave_end()->_is_run_lost);
    EXPECT_TRUE(main->_cleaning_up);
    EXPECT_TRUE(main->wave_timer()->is_stopped());
    EXPECT_TRUE(main->wave_timer()->tick_timer->is_stopped());
    EXPECT_EQ(main->hud()->wave_cleared_label->get_text(), "RUN_LOST");
    EXPECT_DOUBLE_EQ(main->end_wave_timer()->wait_time, game::WaveEnd::LOST_END_WAVE_DELAY);
    // The saved run is given up at the moment of death, before the delay and the end-of-run
    // screen.
    EXPECT_FALSE(get<game::ProgressData>().current_run_state.get("has_run_state").to_bool());
    // Read after the death, so the increase seen below belongs to the hand-over and not to the
    // death itself.
    const int64_t ended = record().game_end_count;
    // Looks at both sides of the delay: 0.2 seconds before its end the run's scene still stands,
    // and 0.1 seconds after it the next screen has taken over.
    play(game::WaveEnd::LOST_END_WAVE_DELAY - 0.2);
    EXPECT_EQ(scene(), main);
    play(0.3);
    ASSERT_NE(dynamic_cast<game::GameEnd*>(tree().current_scene()), nullptr);
    EXPECT_FALSE(run().run_won);
    EXPECT_EQ(record().game_end_count, ended + 1);
    EXPECT_EQ(get<game::OtherData>().get_DangerLostInfo().get_stat_event(
                  std::string(game::DangerPackManager::LOST_KEY) + "1"),
              lost_before + 1);
}

TEST_F(RunWaveEnd, TheLastBossDownWinsTheRunAfterThreeSeconds) {
    // The player has to outlive the two seconds until the boss is born, or the run would be lost
    // first.
    debug().invulnerable = true;
    run().current_wave = last_wave();
    get<game::ProgressData>().current_run_state.set("has_run_state", true);
    game::RunScene* main = load();
    const int64_t waves_before = get<game::ChallengeManager>().get_task_daily_count("WAVE");
    play(2.0);  // the boss group falls due at once; its birth takes a second
    ASSERT_EQ(main->spawner()->bosses.size(), 1u);
    auto* boss = dynamic_cast<game::Boss*>(main->spawner()->bosses[0].get());
    ASSERT_NE(boss, nullptr);
    // Ten times its full health, so that reductions of the damage do not leave the boss standing.
    boss->take_damage(boss->max_stats.health * 10, nullptr, false);
    // The win is checked after one step, not straight after the blow.
    step();
    EXPECT_TRUE(main->wave_end()->_is_all_boss_died);
    EXPECT_TRUE(main->_cleaning_up);
    // Winning goes through the wave's end as well, so the last wave counts for the daily task like
    // the ones before it.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("WAVE"), waves_before + 1);
    EXPECT_EQ(main->hud()->wave_cleared_label->get_text(), "RUN_WON");
    EXPECT_DOUBLE_EQ(main->end_wave_timer()->wait_time, game::WaveEnd::WON_END_WAVE_DELAY);
    EXPECT_FALSE(get<game::ProgressData>().current_run_state.get("has_run_state").to_bool());
    // Taken once the win is decided but before the end-of-run screen, so the increase below
    // happens on the way to that screen.
    const int64_t packs_before = get<game::OtherData>().get_DangerPackInfo().get_stat_event(
        game::DangerPackManager::zone_pack_id(1));
    play(game::WaveEnd::WON_END_WAVE_DELAY - 0.2);
    EXPECT_EQ(scene(), main);
    // The screen darkens during the delay, and by now it is more than half dark.
    EXPECT_GT(main->dim_screen()->opacity(), 0.5);
    play(0.3);
    ASSERT_NE(dynamic_cast<game::GameEnd*>(tree().current_scene()), nullptr);
    EXPECT_TRUE(run().run_won);
    EXPECT_EQ(get<game::OtherData>().get_DangerPackInfo().get_stat_event(
                  game::DangerPackManager::zone_pack_id(1)),
              packs_before + 1);
    EXPECT_TRUE(eng().log().captured("pass_wave_z_1_w_" + std::to_string(last_wave())));
}

TEST_F(RunWaveEnd, TheWaveEndsOnceWhoeverAsks) {
    // A row is a stat and the amount it gains at the end of a wave. It makes a second run of the
    // wave's end visible, as armour would rise by 2 instead of 1.
    run().effects.set("stats_end_of_wave", engine::Array{engine::Array{"stat_armor", 1}});
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing and get
        // the scene as an argument.
        void (*second)(game::RunScene&);
    };
    const Case cases[] = {
        {"called twice", [](game::RunScene& main) { main.wave_end()->do_WaveTimer_timeout(); }},
        {"then the clock", [](game::RunScene& main) { main.wave_timer()->timeout.emit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::RunScene* main = load();
        // Read after each load, since the armour gained in the first case is still there in the
        // second.
        const double armor = run().get_stat("stat_armor");
        const int64_t waves = get<game::ChallengeManager>().get_task_daily_count("WAVE");
        main->wave_end()->do_WaveTimer_timeout();
        // The second request comes either by the same direct call or through the signal of the
        // wave's clock, and both must find the wave already ended.
        c.second(*main);
        EXPECT_DOUBLE_EQ(run().get_stat("stat_armor"), armor + 1);
        EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("WAVE"), waves + 1);
    }
    // A lost run has no wave end.
    game::RunScene* main = load();
    const int64_t waves = get<game::ChallengeManager>().get_task_daily_count("WAVE");
    // The death comes first here, so the request that follows must not count a wave.
    main->_player.get()->die();
    main->wave_end()->do_WaveTimer_timeout();
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("WAVE"), waves);
}

TEST_F(RunWaveEnd, BossesFelledBeforeTheLastWaveLeadToTheShop) {
    debug().invulnerable = true;
    run().current_wave = 5;
    game::RunScene* main = load();
    // Set by hand to stand for the bosses' deaths. On wave 5, short of the last one, the flag by
    // itself must not win the run: the text is that of a cleared wave and the shop follows.
    main->wave_end()->_is_all_boss_died = true;
    main->wave_end()->do_WaveTimer_timeout();
    EXPECT_EQ(main->hud()->wave_cleared_label->get_text(), "WAVE_CLEARED");
    play(game::WaveEnd::END_WAVE_DELAY + 0.1);
    EXPECT_EQ(scene_path(), game::PanelShop::PATH);
    EXPECT_FALSE(run().run_won);
}

TEST_F(RunWaveEnd, AHandOverGoesOnPastAPanelThatCannotShow) {
    debug().instant_waves = true;
    debug().invulnerable = true;
    // Kept so that the folder can be put back at the end of the case, as the next one needs its
    // panels to open.
    const std::string panels = get<game::UI>().ui_dir;
    struct Case {
        const char* name;
        bool offer_missing;
        bool popup_announced;  // but out of sight: its end will never come
    };
    for (const Case& c : {Case{"materials offer missing", true, false},
                          Case{"achievement popup gone", false, true}}) {
        SCOPED_TRACE(c.name);
        // One finished run and an even wave make the materials offer due, so the first case really
        // does reach a panel that cannot open.
        record().game_end_count = 1;
        run().current_wave = 4;
        game::RunScene* main = load();
        // Changed after the load, so the scene has been set up from the real folder and the offer
        // is what fails.
        if (c.offer_missing) get<game::UI>().ui_dir = "res://no_such_folder";
        // The flag claims that a popup is showing although none is, so a hand-over waiting for it
        // to close would wait for good.
        main->_is_chal_ui_displayed = c.popup_announced;
        play(1.1 + game::WaveEnd::END_WAVE_DELAY + 0.2);
        // The materials offer is there to answer when it could open.
        if (auto* offer = get<game::UI>().get_ui_as<game::PanelMaterialsOffer>(
                game::PanelMaterialsOffer::NAME)) {
            offer->decline_button()->pressed.emit();
            step(2);
        }
        EXPECT_EQ(scene_path(), game::PanelShop::PATH);
        get<game::UI>().ui_dir = panels;
    }
}

TEST_F(RunWaveEnd, GoldReloadsTheStatsAtEachCrossingOfThirty) {
    struct Case {
        int64_t from, to;
        bool reloads;
    };
    // What counts is the number of whole thirties before and after: 29 to 30 goes from 0 to 1, 30
    // to 59 stays at 1, 59 to 60 goes from 1 to 2, and 61 to 58 falls from 2 to 1.
    const Case cases[] = {{29, 30, true}, {30, 59, false}, {59, 60, true}, {61, 58, true}};
    game::RunScene* main = load();
    // Switched on by hand, since this test adds no link to materials that would call for it.
    main->_update_stats_on_gold_changed = true;
    game::Player* player = main->_player.get();
    int64_t armor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        set_gold(c.from);
        // Changed behind the run's back: only a reload shows it on the player.
        run().effects.set("stat_armor", ++armor);
        // Taken after moving to the starting amount, as that move may itself cross a thirty and
        // reload the stats.
        const int64_t before = player->max_stats.armor;
        set_gold(c.to);
        EXPECT_EQ(player->max_stats.armor, c.reloads ? armor : before);
    }
}

TEST_F(RunWaveEnd, DeveloperKeysEndTheWaveOnceOrWinTheRun) {
    debug().invulnerable = true;
    game::RunScene* main = load();
    engine::Input& input = eng().input();
    const int64_t waves = get<game::ChallengeManager>().get_task_daily_count("WAVE");
    input.action_press("ui_y");
    // The key stays down for three steps, yet the wave must be counted once.
    step(3);
    // Let go before the next scene loads, or the key would still be down there and end that wave
    // too.
    input.action_release("ui_y");
    EXPECT_TRUE(main->_cleaning_up);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("WAVE"), waves + 1);

    // The first scene's wave is over, so winning by key is tried on a fresh one.
    main = load();
    input.action_press("ui_n");
    // The end-of-run screen is there after two steps, without the delay that follows a win by
    // felling the last boss.
    step(2);
    input.action_release("ui_n");
    ASSERT_NE(dynamic_cast<game::GameEnd*>(tree().current_scene()), nullptr);
    EXPECT_TRUE(run().run_won);
}

}  // namespace
