// The game's start-up: every service in the tree, in order, with the start-up state that the
// rules expect; a broken table stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/mastery_manager.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

class GameRootTest : public test_support::GameTest {};

TEST_F(GameRootTest, StartsEveryServiceWithAFreshRun) {
    const char* order[] = {"DebugService",  "SaveFolder",       "MetaClock",
                           "MenuData",      "InputService",     "PlayerData",
                           "CustomData",    "OtherData",        "ItemService",
                           "WeaponService", "ChallengeService", "ZoneService",
                           "TempStats",     "LinkedStats",      "Utils",
                           "Text",          "RunData",          "ProgressData",
                           "App",           "MasteryManager",   "ChallengeManager"};
    ASSERT_GE(root()->get_child_count(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(root()->get_child(i)->get_name(), order[i]);
    EXPECT_TRUE(root_->problem().empty());

    // The save service's start-up: defaults unlocked, the run reset, the settings applied.
    const auto& progress = get<game::ProgressData>();
    EXPECT_EQ(progress.characters_unlocked.size(), get<game::ItemService>().characters.size());
    EXPECT_EQ(progress.upgrades_unlocked.size(), 16u);  // one id opens every tier
    EXPECT_EQ(progress.zones_unlocked, std::vector<int64_t>{1});
    EXPECT_EQ(run().effects.size(), 146u);
    EXPECT_EQ(run().gold, 30);
    EXPECT_EQ(run().current_wave, 1);
    EXPECT_EQ(run().current_zone, 1);
    EXPECT_EQ(run().get_background(), run().backgrounds.front());
    EXPECT_EQ(eng().translation().locale(), "en");
    // App's first launch selects the first robot at quality 1.
    EXPECT_EQ(get<game::PlayerData>().getPlayer().character_id, 10001);
    EXPECT_EQ(get<game::App>().get_character_by_id(10001).store->quality, 1);
    EXPECT_EQ(get<game::App>().get_current_zone_id(), 1);
    EXPECT_DOUBLE_EQ(get<game::App>().get_current_zone_drop_rate(),
                     get<game::App>().get_current_zone_config()->drop_rate.to_real());
}

TEST(GameRootStart, ABrokenTableStopsTheStart) {
    test_support::TempDir dir;
    const std::filesystem::path res = dir.path() / "res";
    std::filesystem::copy(engine::Engine::locate_res_dir(), res,
                          std::filesystem::copy_options::recursive);
    std::ofstream(res / "assets" / "configs" / "game_dtquality.json") << "[{\"id\": 1}]";
    engine::EngineOptions o;
    o.res_dir = res;
    o.user_dir = dir.path() / "user";
    o.quiet = true;
    engine::Engine eng(o);
    game::GameRoot game(eng);
    EXPECT_NE(game.problem().find("game_dtquality"), std::string::npos) << game.problem();
    EXPECT_EQ(eng.tree().service<game::MasteryManager>(), nullptr);
    EXPECT_EQ(eng.tree().service<game::ChallengeManager>(), nullptr);
}

}  // namespace
