// The game's start-up: every service in the tree, in order, with the start-up state that the
// rules expect; a broken table, or no resources at all, stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_progress.h"
#include "game/weapons/weapon_service.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

// Starts whole games and checks what each start leaves behind: the order of the services in the
// tree, the state of the first run, how services are looked up, and how a failed start is
// reported. The TEST_F cases use the fixture's game, and one of them builds a second game beside
// it. The two TEST cases build their own engine, because they need a resource folder of their own.
// In those hand-built games the options are filled first, then the engine is made, then the
// GameRoot on it, and problem() tells afterwards whether the start went through.
class GameRootTest : public test_support::GameTest {};

// A service's place among the root's children is compared with its place in the list: 35 names
// stand before App, so App has to be child 35, counted from 0. A service put in between moves the
// later ones, and the list has to follow.
TEST_F(GameRootTest, StartsEveryServiceWithAFreshRun) {
    // The services App stands on, then App and the services that read its tables.
    const std::vector<std::string> before_app = {"DebugService",
                                                 "SaveFolder",
                                                 "MetaClock",
                                                 "MenuData",
                                                 "InputService",
                                                 "SoundManager",
                                                 "SoundManager2D",
                                                 "MusicManager",
                                                 "VibrateManager",
                                                 "PlayerData",
                                                 "CustomData",
                                                 "OtherData",
                                                 "ItemService",
                                                 "WeaponService",
                                                 "ChallengeService",
                                                 "ZoneService",
                                                 "TempStats",
                                                 "LinkedStats",
                                                 "Utils",
                                                 "Text",
                                                 "RunData",
                                                 "ProgressData",
                                                 "UI",
                                                 "TweenManager",
                                                 "AnalysisManager",
                                                 "SimpleNativeSdk",
                                                 "AdManager",
                                                 "PuchaseManager",
                                                 "Currencies",
                                                 "Power",
                                                 "MonthCards",
                                                 "Characters",
                                                 "ZoneProgress",
                                                 "PurchaseGrants",
                                                 "RolePacks"};
    const std::vector<std::string> from_app = {"App",
                                               "RewardManger",
                                               "RedPointManager",
                                               "MasteryManager",
                                               "ChallengeManager",
                                               "PartrolService",
                                               "GoldChallenge",
                                               "DangerPackManager",
                                               "TutorialManager",
                                               "SevenDayManager",
                                               "SignDailyManager",
                                               "ChestDraws",
                                               "ShopRoleOffers",
                                               "Lottery",
                                               "PopupManager",
                                               "GotoManager"};
    std::vector<std::string> order = before_app;
    order.insert(order.end(), from_app.begin(), from_app.end());
    // The root may hold more children after the services, but fewer would send get_child() past
    // the end.
    ASSERT_GE(root()->get_child_count(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(root()->get_child(i)->get_name(), order[i]);
    EXPECT_TRUE(root_->problem().empty());

    // The save service's start-up: defaults unlocked, the run reset, the settings applied.
    const auto& progress = get<game::ProgressData>();
    // Both sizes come from the running game, so a new character that is unlocked by default needs
    // no change here.
    EXPECT_EQ(progress.characters_unlocked.size(), get<game::ItemService>().characters.size());
    EXPECT_EQ(progress.upgrades_unlocked.size(), 16u);  // one id opens every tier
    EXPECT_EQ(progress.zones_unlocked, std::vector<int64_t>{1});
    // An exact count: an effect added to or dropped from a fresh run needs a new number here.
    EXPECT_EQ(run().effects.size(), 146u);
    EXPECT_EQ(run().gold, 30);
    EXPECT_EQ(run().current_wave, 1);
    EXPECT_EQ(run().current_zone, 1);
    EXPECT_EQ(run().get_background(), run().backgrounds.front());
    EXPECT_EQ(eng().translation().locale(), "en");
    // App's first launch selects the first robot at quality 1.
    EXPECT_EQ(get<game::PlayerData>().getPlayer().character_id, 10001);
    EXPECT_EQ(get<game::Characters>().get_character_by_id(10001).store->quality, 1);
    // The rate is compared with the current zone's own row rather than a fixed number, so tuning
    // the table does not break the check.
    EXPECT_EQ(get<game::ZoneProgress>().get_current_zone_id(), 1);
    EXPECT_DOUBLE_EQ(get<game::ZoneProgress>().get_current_zone_drop_rate(),
                     get<game::ZoneProgress>().get_current_zone_config()->drop_rate);
}

// Two games in one process share the parsed files but no content object or table row: a run
// writes into its content, so each game builds its own.
// A service is reached by its type, or one of a higher layer by the interface it implements; one
// the caller cannot do without stops the game with one line when the tree does not hold it.
TEST_F(GameRootTest, ServicesAreReachedByTypeOrByTheInterfaceTheyImplement) {
    // Has to be set before the first EXPECT_DEATH. In this style the child process runs the test
    // again from its start instead of going on from a fork, which is the sturdier way when threads
    // may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Lookups start from a node. Utils is taken as a plain Node here, and its name is what the
    // message below quotes.
    const engine::Node& asker = get<game::Utils>();
    // Both sides are compared as WeaponScaling pointers, since an interface's part of an object
    // can lie at another address than the object itself.
    EXPECT_EQ(game::service<game::WeaponScaling>(asker),
              static_cast<game::WeaponScaling*>(&get<game::WeaponService>()));
    EXPECT_EQ(&game::required_service<game::App>(asker), &get<game::App>());

    // A type declared inside the test cannot be in the tree. The .* in the pattern leaves room for
    // however the local type's full name is spelled.
    struct Unheld : engine::Node {};
    EXPECT_DEATH(game::required_service<Unheld>(asker),
                 "\"Utils\" cannot do without the service .*Unheld, which the tree does not hold");
    // This node has a name but was not added to a tree. The optional lookup answers null, while
    // the required one ends the process with a message that differs from the one for a tree
    // lacking the service.
    const engine::Node outside("Outside");
    EXPECT_EQ(game::service<game::WeaponScaling>(outside), nullptr);
    EXPECT_DEATH(game::required_service<game::App>(outside),
                 "\"Outside\" cannot do without the service game::App, which it cannot reach "
                 "outside the tree");
}

TEST_F(GameRootTest, EachGameBuildsItsOwnContentAndTables) {
    // Declared before the engine and the game, so it is destroyed after them and the folder
    // outlasts both.
    test_support::TempDir other_user;
    engine::EngineOptions o;
    // The same resource folder as the shipped one, with a separate user folder, so the two games
    // read equal content but do not share saves.
    o.res_dir = test_support::shipped_res_dir();
    o.user_dir = other_user.path();
    o.quiet = true;
    o.flush_writes = false;
    engine::Engine other_engine(o);
    game::GameRoot other(other_engine);
    ASSERT_TRUE(other.problem().empty()) << other.problem();

    const auto& mine = get<game::ItemService>();
    const auto& theirs = other.get<game::ItemService>();
    ASSERT_FALSE(mine.items.empty());
    // Equal sizes are required first, because one index walks both lists.
    ASSERT_EQ(mine.items.size(), theirs.items.size());
    for (size_t i = 0; i < mine.items.size(); ++i) {
        SCOPED_TRACE(mine.items[i]->my_id);
        // The pointers have to differ while the ids agree: the same content, built twice.
        EXPECT_NE(mine.items[i], theirs.items[i]);
        EXPECT_EQ(mine.items[i]->my_id, theirs.items[i]->my_id);
        ASSERT_EQ(mine.items[i]->effects.size(), theirs.items[i]->effects.size());
        // The effects are checked one by one as well, since two separate items could still point
        // to the same effect objects.
        for (size_t e = 0; e < mine.items[i]->effects.size(); ++e)
            EXPECT_NE(mine.items[i]->effects[e], theirs.items[i]->effects[e]);
    }
    const std::string& path = mine.items.front()->resource_path();
    // The same path gives a different object in the two engines, so their resource caches are
    // separate and each holds its own game's item.
    EXPECT_EQ(eng().resources().cached(path), mine.items.front());
    EXPECT_EQ(other_engine.resources().cached(path), theirs.items.front());

    const game::Types* my_tables = get<game::App>().config();
    const game::Types* their_tables = other.get<game::App>().config();
    ASSERT_NE(my_tables, nullptr);
    ASSERT_NE(their_tables, nullptr);
    // Compares the addresses of the two rows for id 10001; the next line shows that they still
    // describe the same character.
    EXPECT_NE(my_tables->DTCharacter.get(10001), their_tables->DTCharacter.get(10001));
    EXPECT_EQ(my_tables->DTCharacter.get(10001)->id, their_tables->DTCharacter.get(10001)->id);
}

TEST(GameRootStart, ABrokenTableStopsTheStart) {
    test_support::TempDir dir;
    const std::filesystem::path res = dir.path() / "res";
    // The test overwrites a table, so it works on a copy. Without the recursive option the nested
    // folders would not be copied with their contents.
    std::filesystem::copy(test_support::shipped_res_dir(), res,
                          std::filesystem::copy_options::recursive);
    // Opening the stream empties the old table, and the temporary stream closes at the end of this
    // statement, so the new text is on disk before the engine starts. The text is valid JSON with
    // one row holding nothing but an id, so the start fails over the content and not the syntax.
    std::ofstream(res / "assets" / "configs" / "game_dtquality.json") << "[{\"id\": 1}]";
    engine::EngineOptions o;
    o.res_dir = res;
    o.user_dir = dir.path() / "user";
    o.quiet = true;
    engine::Engine eng(o);
    game::GameRoot game(eng);
    // The message has to name the broken table, so that whoever reads it knows which file to look
    // at.
    EXPECT_NE(game.problem().find("game_dtquality"), std::string::npos) << game.problem();
    // Both managers come after App in the start order, so neither may be in the tree once the
    // start has stopped.
    EXPECT_EQ(eng.tree().service<game::MasteryManager>(), nullptr);
    EXPECT_EQ(eng.tree().service<game::ChallengeManager>(), nullptr);
}

TEST(GameRootStart, AnEmptyResFolderStopsTheStartBeforeAnyService) {
    test_support::TempDir dir;
    // The folder exists but holds nothing, which is a different case from a path that does not
    // exist.
    std::filesystem::create_directories(dir.path() / "res");
    engine::EngineOptions o;
    o.res_dir = dir.path() / "res";
    o.user_dir = dir.path() / "user";
    o.quiet = true;
    engine::Engine eng(o);
    // Capture has to be on before the GameRoot is built; otherwise the empty list below would say
    // nothing about the start.
    eng.log().set_capture(true);
    game::GameRoot game(eng);
    // The message has to give the folder that was tried and, in the next check, the name
    // KELB_RES_DIR.
    EXPECT_NE(game.problem().find((dir.path() / "res").string()), std::string::npos)
        << game.problem();
    EXPECT_NE(game.problem().find("KELB_RES_DIR"), std::string::npos) << game.problem();
    EXPECT_EQ(eng.tree().service<game::App>(), nullptr);
    EXPECT_TRUE(eng.log().lines().empty());  // the one problem line is for main to print
}

}  // namespace
