// App's start-up in its order and over a save file that must be loaded first, its zone step,
// the soft pause, power, and the ad views that count toward a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"
#include "support/temp_dir.h"

namespace {

// The console lines, in order.
std::vector<std::string> console(engine::Engine& eng) {
    // Keeps the order of the log, so comparing two positions in the result tells which line was
    // written first. Lines from other loggers are dropped and do not count in the positions.
    std::vector<std::string> out;
    for (const auto& line : eng.log().lines())
        if (line.logger == "console") out.push_back(line.text);
    return out;
}

// Matches the whole line, so the trailing space in "app -> ready " matters. A text that is not
// there gives lines.size(), and a repeated one gives its first position.
size_t position_of(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), text) - lines.begin());
}

class AppStart : public test_support::GameTest {
protected:
    game::App& app() { return get<game::App>(); }
    game::PowerInfo& power() { return get<game::PlayerData>().get_power_info(); }
};

TEST_F(AppStart, RunsItsStepsInOrderAfterTheServicesItStandsOn) {
    // The fixture has already started the game, so the start-up is checked afterwards from its
    // captured log.
    const std::vector<std::string> lines = console(eng());
    const size_t loaded = position_of(lines, "No save loaded, create new.");
    const size_t ready = position_of(lines, "app -> ready ");
    const size_t power = position_of(lines, "app -> power_init");
    const size_t patrol = position_of(lines, "player_data.partrol_start_time 0");
    // Checking the last line is enough. A missing line would have the position lines.size(), and
    // the strict order below puts the other three before this one, so they must be present too.
    ASSERT_LT(patrol, lines.size());
    EXPECT_LT(loaded, ready);
    EXPECT_LT(ready, power);
    EXPECT_LT(power, patrol);
    EXPECT_NE(app().config(), nullptr);
    // The purchase step took the store's month cards; the tick is connected.
    EXPECT_EQ(get<game::MonthCards>().month_card_iapids,
              (std::vector<std::string>{std::string(game::PuchaseManager::iapId_monthcard1),
                                        std::string(game::PuchaseManager::iapId_monthcard2)}));
    test_support::SignalSpy ticks(app().global_timer_event);
    step(60);
    EXPECT_EQ(ticks.count(), 1u);
}

TEST_F(AppStart, TheZoneStepFindsTheLastNormalZoneAndEveryZoneChest) {
    const game::Types& tables = *app().config();
    int64_t last_normal = 0;
    size_t chests = 0;
    // This takes the last row of type 0 in table order, not the highest id.
    for (const auto& zone : tables.DTGameZone.get_data_list())
        if (zone.type == 0) last_normal = zone.id;
    for (const auto& row : tables.DTGameZoneReward.get_data_list()) chests += row.rewards.size();
    EXPECT_EQ(last_normal, 5);  // the locked zone 6 and the gold challenge's 999 come after it
    EXPECT_EQ(get<game::ZoneProgress>().game_max_zone_id, last_normal);
    // The assertion comes first because front() and back() on an empty list are undefined.
    ASSERT_EQ(get<game::ZoneProgress>().all_wave_rewards.size(), chests);
    // Addresses are compared, not contents: the list points into the table rows, so it is valid
    // only as long as those tables stay in place.
    EXPECT_EQ(get<game::ZoneProgress>().all_wave_rewards.front(),
              &tables.DTGameZoneReward.get_data_list()[0].rewards[0]);
    EXPECT_EQ(get<game::ZoneProgress>().all_wave_rewards.back(),
              &tables.DTGameZoneReward.get_data_list().back().rewards.back());
}

TEST_F(AppStart, ZoneIconsAreNamedWithThreeDigits) {
    // Three digits are a minimum width: 42 is padded to 042, while 1234 is written in full and not
    // cut.
    const std::pair<int64_t, const char*> cases[] = {{1, "zone_001.png"},
                                                     {2, "zone_002.png"},
                                                     {42, "zone_042.png"},
                                                     {105, "zone_105.png"},
                                                     {1234, "zone_1234.png"}};
    for (const auto& [zone, file] : cases) {
        EXPECT_EQ(game::ZoneProgress::get_zone_texture_path(zone),
                  std::string(game::ZoneProgress::MAP_ICON_FOLDER) + file);
    }
    EXPECT_NE(get<game::ZoneProgress>().get_current_zone_texture(),
              nullptr);  // a placeholder while it is missing
}

TEST_F(AppStart, TheSoftPauseSignalsEveryCallAndHoldsTheFlag) {
    test_support::SignalSpy paused(app().paused);
    test_support::SignalSpy unpaused(app().unpaused);
    app().pause();
    // A second pause while already paused signals again, so listeners must cope with repeats. The
    // flag is not a counter: the single unpause below clears both calls.
    app().pause();
    EXPECT_TRUE(app().is_app_paused);
    EXPECT_EQ(paused.count(), 2u);
    app().unpause();
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_EQ(unpaused.count(), 1u);
    // The tree never stops for it.
    EXPECT_FALSE(tree().is_paused());
}

TEST_F(AppStart, SpendingPowerRestartsTheRecoveryOnlyWhenItLeavesTheMaximum) {
    struct Case {
        int64_t before, spend, after;
        bool stamp_moves;
    };
    // The maximum is 25. Going from 25 to 20 starts a recovery, so the stamp moves; from 40 to 35
    // the power is still above the maximum. From 20 to 15 a recovery is already running, and
    // keeping its stamp keeps the time waited so far. Spending 10 out of 9 is refused and changes
    // nothing.
    const Case cases[] = {{25, 5, 20, true},
                          {40, 5, 35, false},
                          {27, 5, 22, true},
                          {20, 5, 15, false},
                          {9, 10, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        power().power = c.before;
        // An old value that the current time will not equal, so that a moved stamp can be told
        // from an untouched one.
        power().power_recover_timestamp = 7;
        test_support::SignalSpy changes(get<game::Power>().power_modify_event);
        get<game::Power>().use_power(c.spend);
        EXPECT_EQ(power().power, c.after);
        EXPECT_EQ(power().power_recover_timestamp, c.stamp_moves ? app().get_timestamp() : 7);
        EXPECT_EQ(changes.count(), c.before >= c.spend ? 1u : 0u);
    }
}

TEST_F(AppStart, TheTickRegainsWholePointsUpToTheMaximum) {
    const int64_t now = app().get_timestamp();
    struct Case {
        int64_t power, seconds_ago, after;
    };
    // The figures fit one point per 1200 seconds: 3000 seconds give 2 whole points, and 1199 give
    // none. 10000 seconds would give 8, but 24 stops at the maximum of 25. In the last row the
    // stamp works out as now - now = 0.
    const Case cases[] = {{20, 3000, 22},
                          {24, 10000, 25},
                          {20, 1199, 20},
                          {25, 99999, 25},
                          {0, now, 25}};  // a record never filled fills at the first tick
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        power().power = c.power;
        power().power_recover_timestamp = now - c.seconds_ago;
        get<game::Power>().check_recovery_power();
        EXPECT_EQ(power().power, c.after);
        const bool regained = c.after > c.power;
        // A gain sets the stamp to now, even when the seconds did not divide evenly. Without a
        // gain the stamp stays, so the 1199 seconds already waited still count at the next check.
        EXPECT_EQ(power().power_recover_timestamp, regained ? now : now - c.seconds_ago);
    }
}

TEST_F(AppStart, AWatchedAdCountsTowardEveryLockedAdCharacter) {
    // 10006 unlocks after 5 ad views; the others by pieces.
    auto wrench = get<game::Characters>().get_character_store(10006);
    auto dent = get<game::Characters>().get_character_store(10002);
    // One view short of the five needed, so the next counted view reaches the limit and the one
    // after it must not pass it.
    wrench->unlock_nums = 4;
    // An advert reported as not completed adds nothing. This calls the handler directly, while the
    // emits below also prove that it is connected to the signal.
    get<game::Characters>().on_ad_event_handler("Quick_Patrol", false);
    EXPECT_EQ(wrench->unlock_nums, 4);
    get<game::AdManager>().ad_event.emit("Quick_Patrol", true);
    EXPECT_EQ(wrench->unlock_nums, 5);
    get<game::AdManager>().ad_event.emit("Add_Stamina", true);
    EXPECT_EQ(wrench->unlock_nums, 5);  // enough views to unlock it
    EXPECT_EQ(dent->unlock_nums, 0);
}

TEST_F(AppStart, TheStoreGrantsTheFundTracksAndTheEndOfAds) {
    // Each fund track is recorded under its own purchase id, so buying the first must leave the
    // second ungained.
    get<game::PurchaseGrants>().on_purchase_handler(std::string(game::PurchaseGrants::GROWTH_GIFT));
    EXPECT_TRUE(
        get<game::OtherData>().get_FundInfo().get_gained(game::PurchaseGrants::GROWTH_GIFT));
    EXPECT_FALSE(
        get<game::OtherData>().get_FundInfo().get_gained(game::PurchaseGrants::GROWTH_GIFT_2));
    get<game::PurchaseGrants>().on_purchase_handler(std::string(game::PuchaseManager::iapId_noads));
    EXPECT_TRUE(get<game::OtherData>().get_GiftDBInfo().puchased_no_ads);
}

// A service that saves the player record before the save file is loaded would write the defaults
// over the player's progress: an App started that early stops before it reads or saves anything.
TEST(AppStartOrder, AnAppStartedBeforeTheSaveFileIsLoadedStopsUntouched) {
    test_support::TempDir user;
    std::filesystem::create_directories(user.path() / "user");
    // Content that a save of default records would not produce, so the comparison at the end
    // reveals any write.
    const std::string stored = "[1]\n[\"kept\"]\n";
    std::ofstream(user.path() / "user" / "save.json") << stored;
    engine::EngineOptions o;
    o.res_dir = test_support::shipped_res_dir();
    o.user_dir = user.path();
    o.quiet = true;
    o.flush_writes = false;
    {
        // The inner scope destroys the engine before the file is read back, so a write made during
        // shutdown or destruction would be noticed as well.
        engine::Engine eng(o);
        eng.log().set_capture(true);
        eng.tree().add_service(std::make_unique<game::PlayerData>());
        // Only PlayerData is added before App, and nothing has loaded the save file. App must
        // notice this as it is added, because its config and problem text are read on the next
        // lines.
        auto* app = eng.tree().add_service(std::make_unique<game::App>());
        EXPECT_EQ(app->config(), nullptr);
        EXPECT_NE(app->config_problem().find("save file is not loaded"), std::string::npos);
        EXPECT_FALSE(eng.log().captured("app -> ready "));
        // An explicit save, 120 steps and the shutdown each give the player record a chance to
        // reach the disk; the stored text must survive all three.
        eng.tree().service<game::PlayerData>()->save();
        for (int i = 0; i < 120; ++i) eng.step_fixed();
        EXPECT_TRUE(eng.shut_down().empty());
    }
    std::ifstream in(user.path() / "user" / "save.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, stored);
}

TEST(AppStartOrder, InTheTablesTestModeTheDeveloperPanelOpens) {
    test_support::TempDir dir;
    const std::filesystem::path res = dir.path() / "res";
    // The whole resource folder is copied because one table is overwritten next, and the shipped
    // files must stay as they are for other tests.
    std::filesystem::copy(test_support::shipped_res_dir(), res,
                          std::filesystem::copy_options::recursive);
    std::ofstream(res / "assets" / "configs" / "global_dtglobal.json")
        << R"([{"TestMode": true, "DefaultDiamond": 200}])";
    engine::EngineOptions o;
    o.res_dir = res;
    o.user_dir = dir.path() / "user";
    o.quiet = true;
    o.flush_writes = false;
    engine::Engine eng(o);
    // The scene must be registered before GameRoot is built, since the developer panel is opened
    // during the start-up.
    eng.scenes().add(std::string(game::UI::DEFAULT_UI_DIR) + "/ui_test/ui_test.tscn",
                     [] { return std::make_unique<engine::Control>("ui_test"); });
    {
        game::GameRoot game(eng);
        ASSERT_TRUE(game.problem().empty()) << game.problem();
        EXPECT_TRUE(game.get<game::App>().is_test_mode());
        EXPECT_NE(game.get<game::UI>().get_ui("ui_test"), nullptr);
        // The developer panel is open, yet it does not count as a showing UI.
        EXPECT_FALSE(game.get<game::UI>().is_has_showing_ui());
    }
    EXPECT_TRUE(eng.shut_down().empty());
}

class AppRelaunch : public test_support::LaunchTest {};

TEST_F(AppRelaunch, TheStoredProgressSurvivesTheStartUp) {
    launch();
    auto& players = get<game::PlayerData>();
    players.getPlayer().diamond = 777;
    players.getPlayer().play_count = 4;
    players.get_power_info().power = 13;
    // With 13 of 25 points a recovery is running. Stamping it with the current time leaves no
    // whole point to regain after the relaunch; an old stamp would raise the 13 and fail the check
    // below.
    players.get_power_info().power_recover_timestamp = get<game::App>().get_timestamp();
    players.save();
    relaunch();
    // The services are fetched again after the relaunch, since the reference taken above belongs
    // to the first launch.
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, 777);
    EXPECT_EQ(get<game::PlayerData>().getPlayer().play_count, 4);
    EXPECT_EQ(get<game::PlayerData>().get_power_info().power, 13);
    EXPECT_TRUE(get<game::ProgressData>().is_loaded());
}

}  // namespace
