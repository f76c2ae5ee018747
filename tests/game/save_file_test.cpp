// The save file: its fifteen lines, the first launch, loading over the defaults, the copies and
// their rotation, and every damaged or cut file falling back to a copy without losing anything.
#include "game/singletons/data/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/singletons/app.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "support/file_lines.h"
#include "support/launch_fixture.h"

namespace {

using test_support::first_lines;
using test_support::parse;
using test_support::with_line;

const std::string SAVE = "user/save.json";
const std::string LATEST = "user/save_latest.json";
const std::string STABLE = "user/save_stable.json";

// Adds shorthands for the progress and player singletons and two ways to prepare the folder:
// playing a game that leaves copies behind the file, or writing the texts by hand. Most tests then
// relaunch and look both at what was loaded and at what is on disk.
class SaveFileTest : public test_support::LaunchTest {
protected:
    game::ProgressData& progress() { return get<game::ProgressData>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    int64_t gold_in(const std::string& file) {
        return parse(lines_of(file).at(11)).get("gold").to_int();
    }

    // A launch that wrote copies holding 100 gold, then saves that hold 200 gold, a run count
    // and a tutorial step in save.json. Answers the copies' text.
    std::string copies_behind_the_file() {
        launch();
        player().gold = 100;
        progress().characters_unlocked.push_back("character_kept");
        progress().save();
        // This launch loads a whole file and so copies it, with its 100 gold, to both the latest
        // and the stable copy. It also puts the count of saves since the last copy back to 0.
        relaunch();
        player().gold = 200;
        // This call and save_tutorial() save once each. Two saves stay below the five that would
        // rewrite the latest copy, so the copies still hold 100 gold while save.json holds 200.
        progress().add_end_game_times(0);
        progress().save_tutorial(3);
        return read_file(LATEST);
    }
    // Clears the folder first, so no copy or .damaged file of an earlier step can affect the next
    // launch. An empty latest or stable text means that the copy does not exist, but save.json is
    // written even when its text is empty. A test that needs save.json to be missing has to remove
    // the folder itself.
    void put_files(const std::string& main, const std::string& latest, const std::string& stable) {
        std::filesystem::remove_all(user_file("user"));
        write_file(SAVE, main);
        if (!latest.empty()) write_file(LATEST, latest);
        if (!stable.empty()) write_file(STABLE, stable);
    }
};

TEST_F(SaveFileTest, FirstLaunchMakesTheFolderAndWritesTheDefaults) {
    ASSERT_FALSE(has_file("user"));
    launch();
    EXPECT_TRUE(eng().log().captured("SAVE_PATH : user://user/save.json"));
    EXPECT_TRUE(eng().log().captured("No save loaded, create new."));

    const std::string text = read_file(SAVE);
    EXPECT_EQ(text.substr(text.size() - 4), "[]\n\n");  // no tutorial step, no run counts
    const std::vector<std::string> lines = lines_of(SAVE);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "[1]");  // the first zone is open from the start
    EXPECT_EQ(parse(lines[1]).as_array().size(), get<game::ItemService>().characters.size());
    EXPECT_EQ(parse(lines[8]), engine::Variant(progress().settings));
    EXPECT_EQ(lines[9], R"({"enemies_killed":0,"materials_collected":0,"trees_killed":0})");
    EXPECT_EQ(lines[10], R"({"has_run_state":false})");
    EXPECT_EQ(parse(lines[11]).get("gold"), engine::Variant(0));
    // The first power, full, with the day's refills counted from the next morning.
    const engine::Variant power = parse(lines[12]);
    EXPECT_EQ(power.get("power"), engine::Variant(25));
    EXPECT_EQ(power.get("inited"), engine::Variant(true));
    EXPECT_EQ(power.get("last_ad_diamond_timestamp"),
              engine::Variant(get<game::App>().get_next_morning_timestamp()));
    EXPECT_EQ(lines[13], "[]");
    EXPECT_EQ(lines[14], "");
    // Copies come from a launch that loaded a whole file or from the fifth save since the last
    // copy. Here nothing was loaded and only four saves were made, so neither copy exists yet.
    EXPECT_FALSE(has_file(LATEST));
    EXPECT_FALSE(has_file(STABLE));
    // Writing the defaults was the first save; App's first daily refresh, the day's power
    // refills and the first character's selection the others.
    EXPECT_EQ(progress().saves_without_backup(), 4);
}

// A launch with a whole file reads it, copies it and saves nothing. The stored player record
// matters here: without it the first daily refresh would run again and save, and the count of
// saves would not be 0.
TEST_F(SaveFileTest, ALaunchLoadsTheFileAndWritesBothCopiesWithoutRewritingIt) {
    launch();
    player().diamond = 42;
    progress().save();
    const std::string saved = read_file(SAVE);
    relaunch();
    EXPECT_EQ(player().diamond, 42);
    EXPECT_EQ(read_file(SAVE), saved);
    EXPECT_EQ(read_file(STABLE), saved);
    EXPECT_EQ(read_file(LATEST), saved);
    EXPECT_EQ(progress().saves_without_backup(), 0);
    EXPECT_FALSE(eng().log().captured("No save loaded"));
}

// Gives the stored lines values that differ from the defaults, so a line that was not written or
// not read shows up as a default after the relaunch.
TEST_F(SaveFileTest, EveryLineReadsBackAsItWasWritten) {
    launch();
    auto& p = progress();
    p.zones_unlocked.push_back(3);
    p.characters_unlocked.push_back("character_extra");
    p.upgrades_unlocked.push_back("upgrade_extra");
    p.consumables_unlocked.push_back("consumable_extra");
    p.weapons_unlocked.push_back("weapon_extra");
    p.items_unlocked.push_back("item_extra");
    p.challenges_completed.push_back("chal_gatherer");
    p.difficulties_unlocked.front()->character_id = "character_renamed";
    p.settings.set("vibrate", false);
    p.settings["volume"].as_dict().set("music", 0.2);
    p.add_data("trees_killed");
    p.current_run_state = {{"has_run_state", true}, {"current_wave", 3}, {"gold", 40}};
    player().gold = 123;
    player().diamond = 45;
    player().play_count = 2;
    player().gold_challenge_unlocked = true;
    get<game::PlayerData>().getCharacterGrow(10002)->level = 3;
    get<game::PlayerData>().get_power_info().power = 17;
    get<game::PlayerData>().get_power_info().power_recover_timestamp =
        get<game::App>().get_timestamp();  // nothing comes back at the next launch
    get<game::PlayerData>().get_power_info().inited = true;
    p.save_tutorial(4);
    p.add_end_game_times(0);
    p.add_end_game_times(0);  // saves
    const std::string saved = read_file(SAVE);
    const std::vector<std::string> lines = lines_of(SAVE);
    EXPECT_EQ(lines[0], "[1,3]");
    // The record is compared as text, so the order of the keys counts as well as their values.
    // Character 10001 was not touched and stays at level 0, while 10002 has the level 3 set above.
    EXPECT_NE(lines[11].find(R"("characterGrows":{"10001":{"exper":0,"level":0,"quality":1,)"
                             R"("pieces":0,"unlock_nums":0},"10002":{"exper":0,"level":3,)"),
              std::string::npos)
        << lines[11];
    EXPECT_EQ(lines[14], R"({"0":"{\"lifetime\":0,\"end_game_times\":2}"})");

    relaunch();
    // The singletons are fetched again after the relaunch, so these checks read the newly started
    // game and not the objects that were changed above.
    auto& q = progress();
    EXPECT_EQ(q.zones_unlocked, (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(q.characters_unlocked.back(), "character_extra");
    EXPECT_EQ(q.upgrades_unlocked.back(), "upgrade_extra");
    EXPECT_EQ(q.consumables_unlocked.back(), "consumable_extra");
    EXPECT_EQ(q.weapons_unlocked.back(), "weapon_extra");
    EXPECT_EQ(q.items_unlocked.back(), "item_extra");
    EXPECT_EQ(q.challenges_completed, std::vector<std::string>{"chal_gatherer"});
    EXPECT_EQ(q.settings.get("vibrate"), engine::Variant(false));
    EXPECT_EQ(q.data.get("trees_killed"), engine::Variant(1));
    EXPECT_EQ(q.current_run_state.get("current_wave"), engine::Variant(3));
    EXPECT_EQ(player().gold, 123);
    EXPECT_TRUE(player().gold_challenge_unlocked);
    EXPECT_EQ(get<game::PlayerData>().getCharacterGrow(10002)->level, 3);
    EXPECT_EQ(get<game::PlayerData>().get_power_info().power, 17);
    EXPECT_TRUE(q.has_tutorial(4));
    EXPECT_EQ(q.get_diffcult_info(0).end_game_times, 2);
    // A record of a character that no resource has is dropped; the others stay.
    EXPECT_EQ(q.difficulties_unlocked.size(), get<game::ItemService>().characters.size());
    EXPECT_NE(q.difficulties_unlocked.front()->character_id, "character_renamed");

    // Written again, every line but the dropped record is the same text.
    q.save();
    const std::string again = read_file(SAVE);
    EXPECT_NE(again, saved);
    EXPECT_EQ(with_line(again, 8, ""), with_line(saved, 8, ""));
}

// Checks the verdict on texts alone: no case is loaded into the game. COMPLETE and SHORT texts can
// be used without a copy, as the later tests show, while a DAMAGED one sends the launch to the
// copies.
TEST_F(SaveFileTest, EveryCutOrDamagedLineIsFoundBeforeAnythingIsLoaded) {
    using Verdict = game::SaveFileLines::Verdict;
    copies_behind_the_file();
    const std::string whole = read_file(SAVE);
    ASSERT_EQ(lines_of(SAVE).size(), 15u);
    ASSERT_NE(lines_of(SAVE)[14], "");

    struct Case {
        std::string name;
        std::string text;
        Verdict verdict;
    };
    std::vector<Case> cases;
    for (size_t n = 0; n <= 15; ++n) {
        // The older forms end after line 10, 13 or 14; any other cut is damage.
        const Verdict v = n == 15                         ? Verdict::COMPLETE
                          : n == 10 || n == 13 || n == 14 ? Verdict::SHORT
                                                          : Verdict::DAMAGED;
        cases.push_back({"cut after line " + std::to_string(n), first_lines(whole, n), v});
    }
    for (size_t n = 1; n <= 15; ++n) {
        const std::string before = first_lines(whole, n - 1);
        // Takes line n with its newline by dropping the lines before it. For a first line of "[1]"
        // and a newline, four characters, the case below keeps two, "[1", which no longer parses.
        const std::string line = first_lines(whole, n).substr(before.size());
        cases.push_back({"cut inside line " + std::to_string(n),
                         before + line.substr(0, line.size() / 2), Verdict::DAMAGED});
    }
    cases.push_back({"garbage", "\x01\x02 not a save\n{{{\n\xff\xfe\n", Verdict::DAMAGED});
    cases.push_back({"line 12 not an object", with_line(whole, 12, "[1,2]"), Verdict::DAMAGED});
    cases.push_back({"line 15 not holding objects", with_line(whole, 15, R"({"0":"{oops"})"),
                     Verdict::DAMAGED});
    cases.push_back({"line 11 damaged", with_line(whole, 11, "{\"has_run"), Verdict::DAMAGED});
    cases.push_back({"line 3 damaged", with_line(whole, 3, "[\"up"), Verdict::DAMAGED});
    cases.push_back({"lines 11, 14 and 15 empty",
                     with_line(with_line(with_line(whole, 11, ""), 14, ""), 15, ""),
                     Verdict::COMPLETE});
    for (const Case& c : cases) {
        EXPECT_EQ(game::SaveFileLines::parse(game::LineFile(c.text)).verdict(), c.verdict)
            << c.name;
    }
}

TEST_F(SaveFileTest, ACutOrDamagedFileLoadsFromTheCopiesAndIsSetAside) {
    const std::string copy = copies_behind_the_file();
    const std::string whole = read_file(SAVE);
    struct Case {
        std::string name;
        std::string text;
    };
    const Case cases[] = {
        {"cut after line 10", first_lines(whole, 10)},  // a whole copy is better
        {"cut inside line 12", first_lines(whole, 11) + "{\"exper\":0,\"lev"},
        {"garbage", "\x01\x02 not a save\n{{{\n\xff\xfe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put_files(c.text, copy, copy);
        relaunch();
        EXPECT_EQ(player().gold, 100);
        EXPECT_EQ(progress().characters_unlocked.back(), "character_kept");
        // The copies are kept and hold what was loaded.
        EXPECT_EQ(gold_in(LATEST), player().gold);
        EXPECT_EQ(gold_in(STABLE), player().gold);
        // The damaged file is kept aside as it was, and save.json written again whole.
        EXPECT_EQ(read_file(SAVE + ".damaged"), c.text);
        EXPECT_EQ(lines_of(SAVE).size(), 15u);
        EXPECT_EQ(gold_in(SAVE), 100);
    }
}

TEST_F(SaveFileTest, WithoutAWholeFileTheReadableLinesAreKeptAndNothingIsWrittenOverIt) {
    launch();
    progress().characters_unlocked.push_back("character_kept");
    player().gold = 300;
    progress().save();
    const std::string text = read_file(SAVE);
    const std::string cut = first_lines(text, 11) + "{\"exper\":0,\"lev";
    put_files(cut, "", "");

    relaunch();
    EXPECT_EQ(progress().characters_unlocked.back(), "character_kept");  // lines 1 to 11 kept
    EXPECT_EQ(player().gold, 0);                                         // line 12 is lost
    EXPECT_EQ(read_file(SAVE + ".damaged"), cut);
    EXPECT_EQ(parse(lines_of(SAVE)[1]).as_array().back(), engine::Variant("character_kept"));
    EXPECT_FALSE(has_file(STABLE));  // copies are made from whole files only
    EXPECT_FALSE(has_file(LATEST));

    // A second damaged file goes beside the first.
    put_files("garbage", "", "");
    // put_files() has just emptied the folder, so the first damaged file is put back by hand. With
    // that name taken, the launch has to choose the next one, ending in .2, and leave the first as
    // it was.
    write_file(SAVE + ".damaged", cut);
    relaunch();
    EXPECT_EQ(read_file(SAVE + ".damaged"), cut);
    EXPECT_EQ(read_file(SAVE + ".damaged.2"), "garbage");
}

TEST_F(SaveFileTest, AThirteenLineFileAndAFileEndingAfterTheCountersLoadWhole) {
    launch();
    progress().settings.set("vibrate", false);
    progress().add_data("enemies_killed");
    player().gold = 77;
    progress().save_tutorial(3);
    const std::string text = read_file(SAVE);

    // Thirteen lines leave out the tutorial steps and the run counts, which start empty. The file
    // still counts as whole: it is not set aside, and the launch makes copies of it.
    put_files(first_lines(text, 13), "", "");
    relaunch();
    EXPECT_EQ(player().gold, 77);
    EXPECT_FALSE(progress().has_tutorial(3));
    EXPECT_TRUE(progress().difficultie_info.size() == 0);
    EXPECT_FALSE(has_file(SAVE + ".damaged"));
    EXPECT_TRUE(has_file(STABLE));

    // Ten lines end after the counters, so settings and counters are loaded while the run state
    // and the player's record take their defaults. Such a file is not set aside either, but no
    // stable copy is made from it.
    put_files(first_lines(text, 10), "", "");
    relaunch();
    EXPECT_EQ(progress().settings.get("vibrate"), engine::Variant(false));
    EXPECT_EQ(progress().data.get("enemies_killed"), engine::Variant(1));
    EXPECT_EQ(progress().current_run_state, (engine::Dictionary{{"has_run_state", false}}));
    EXPECT_EQ(player().gold, 0);
    // Without the player record's line, App's start-up runs the first daily refresh, which
    // saves: the file's ten lines are kept.
    EXPECT_EQ(first_lines(read_file(SAVE), 10), first_lines(text, 10));
    EXPECT_FALSE(has_file(SAVE + ".damaged"));
    EXPECT_FALSE(has_file(STABLE));  // lines 12 and 13 were not read
}

TEST_F(SaveFileTest, AMissingFileLoadsTheLatestCopyAndADamagedLatestTheStableOne) {
    launch();
    player().gold = 50;
    progress().save();
    const std::string older = read_file(SAVE);
    player().gold = 60;
    progress().save();
    const std::string newer = read_file(SAVE);

    // Removes the folder directly, since put_files() would create a save.json. The different gold,
    // 60 in the latest copy and 50 in the stable one, shows which copy was loaded.
    std::filesystem::remove_all(user_file("user"));
    write_file(LATEST, newer);
    write_file(STABLE, older);
    relaunch();
    EXPECT_EQ(player().gold, 60);
    EXPECT_FALSE(eng().log().captured("No save loaded"));
    EXPECT_EQ(gold_in(SAVE), 60);  // written again at once

    // An empty save.json is damaged, not missing, and "{}" is no save either, so the launch goes
    // on to the stable copy. Both bad files are set aside under their own names, and the latest
    // copy is written anew with the 50 gold that was loaded.
    put_files("", "{}", older);
    relaunch();
    EXPECT_EQ(player().gold, 50);
    EXPECT_EQ(read_file(SAVE + ".damaged"), "");
    EXPECT_EQ(read_file(LATEST + ".damaged"), "{}");
    EXPECT_EQ(gold_in(LATEST), 50);
}

TEST_F(SaveFileTest, TheLatestCopyIsRewrittenAtEveryFifthSaveAfterALaunch) {
    launch();
    // The first launch leaves four saves counted. The relaunch copies the file and sets the count
    // to 0, so the fifth save below is the first to rewrite the latest copy.
    relaunch();
    const std::string at_launch = read_file(LATEST);
    for (int save = 1; save <= 10; ++save) {
        player().gold = save;
        progress().save_tutorial(save);  // saves, and the copy holds line 14 too
        if (save % 5 == 0) {
            EXPECT_EQ(read_file(LATEST), read_file(SAVE)) << save;
            EXPECT_EQ(progress().saves_without_backup(), 0);
        } else {
            // Between two copies the latest one lags behind: during saves 1 to 4 it holds the
            // launch's 0 gold, and during saves 6 to 9 the 5 gold of the fifth save.
            EXPECT_EQ(gold_in(LATEST), save < 5 ? 0 : 5) << save;
        }
    }
    EXPECT_NE(read_file(LATEST), at_launch);
    // Ten saves have rewritten the latest copy twice, but the stable copy still holds what the
    // launch loaded.
    EXPECT_EQ(read_file(STABLE), at_launch);
}

TEST_F(SaveFileTest, FailedWritesAreReportedAndChangeNothing) {
    launch();
    const std::string before = read_file(SAVE);
    const int saves = progress().saves_without_backup();
    player().gold = 5;
    eng().files().fail_next_write_after(10);
    progress().save();
    EXPECT_TRUE(eng().log().captured(
        "Could not open the file user://user/save.json. Aborting save operation. Error code: 5"));
    EXPECT_EQ(read_file(SAVE), before);
    // The count goes up only for a save that succeeded, so a failed one does not bring the next
    // copy closer.
    EXPECT_EQ(progress().saves_without_backup(), saves);  // not advanced
}

TEST_F(SaveFileTest, ASaveFolderThatCannotBeMadeLeavesThePathsUnset) {
    // A plain file takes the name of the save folder, so the folder cannot be made. The save path
    // then stays empty, and saving to it returns false without another message.
    write_file("user", "not a folder");
    relaunch();
    EXPECT_TRUE(eng().log().captured("Could not create the directory user://user. Error code: 6"));
    EXPECT_TRUE(progress().save_path().empty());
    EXPECT_TRUE(eng().log().captured("No save loaded, create new."));
    player().gold = 5;
    EXPECT_FALSE(progress().save(progress().save_path()));
    // The save folder said once that nothing can be saved, naming the real folder; no save
    // repeats it with a path that names nothing.
    EXPECT_TRUE(eng().log().captured("\"" + user_file("user").string() + "\""));
    EXPECT_FALSE(eng().log().captured("Could not open the file"));
    EXPECT_EQ(read_file("user"), "not a folder");
}

TEST_F(SaveFileTest, StoredSettingsMergeOverTheDefaultsAndApply) {
    launch();
    engine::Dictionary stored = progress().settings;
    stored.erase("vibrate");
    stored.set("colour_blind", true);
    // Only the music volume is stored. The merge goes inside the nested dictionary, so master and
    // sound keep their defaults of 0.5 and 0.75 instead of disappearing with the replaced value.
    stored.set("volume", engine::Dictionary{{"music", 0.2}});
    stored.set("language", "fr");
    put_files(with_line(read_file(SAVE), 9, engine::json::stringify(stored)), "", "");

    relaunch();
    const engine::Dictionary& s = progress().settings;
    EXPECT_EQ(s.get("vibrate"), engine::Variant(true));
    EXPECT_EQ(s.get("colour_blind"), engine::Variant(true));
    EXPECT_EQ(s.get("volume"), engine::Variant(engine::Dictionary{
                                   {"master", 0.5}, {"sound", 0.75}, {"music", 0.2}}));
    EXPECT_EQ(eng().translation().locale(), "fr");
    EXPECT_NEAR(eng().audio().get_bus_volume_linear("Music"), 0.2, 1e-9);
    EXPECT_NEAR(eng().audio().get_bus_volume_linear("Sound"), 0.75, 1e-9);
    progress().save();
    // A key that the defaults do not have, such as colour_blind, is kept at loading and written
    // back by the next save.
    EXPECT_EQ(parse(lines_of(SAVE)[8]).get("colour_blind"), engine::Variant(true));

    // A volume of 0 mutes its bus.
    progress().settings["volume"].as_dict().set("master", 0);
    progress().apply_settings();
    EXPECT_EQ(eng().audio().bus_gain("Master"), 0.0);
    // The music setting is still 0.2, but the gain of its bus is 0 because the muted master counts
    // for it too.
    EXPECT_EQ(eng().audio().bus_gain("Music"), 0.0);
}

TEST_F(SaveFileTest, StoredIdsFollowTheDefaultsOnce) {
    launch();
    const std::vector<std::string> defaults = progress().characters_unlocked;
    ASSERT_GE(defaults.size(), 2u);
    // The stored line holds a new id, an id that is also a default, and a number. Loading keeps
    // the defaults in their order and adds only the new id at the end: the repeated id is not
    // added twice and the 7 is skipped.
    const std::string line = R"(["character_extra",")" + defaults[1] + R"(",7])";
    put_files(with_line(read_file(SAVE), 2, line), "", "");
    relaunch();
    std::vector<std::string> expected = defaults;
    expected.push_back("character_extra");
    EXPECT_EQ(progress().characters_unlocked, expected);
}

TEST_F(SaveFileTest, TutorialStepsAreRecordedOnce) {
    launch();
    auto& p = progress();
    p.save_tutorial(4);
    const int saves = p.saves_without_backup();
    p.save_tutorial(4);
    EXPECT_EQ(p.tutorial_prog, std::vector<int64_t>{4});
    EXPECT_EQ(p.saves_without_backup(), saves);  // nothing saved

    // Whole numbers may be stored with a decimal point: 4.0 is read as step 4.
    put_files(with_line(read_file(SAVE), 14, "[4.0,6]"), "", "");
    relaunch();
    EXPECT_TRUE(progress().has_tutorial(4));
    EXPECT_TRUE(progress().has_tutorial(6));
    EXPECT_FALSE(progress().has_tutorial(5));
    progress().clear_tutorial();
    EXPECT_EQ(lines_of(SAVE)[13], "[]");
}

TEST_F(SaveFileTest, TheCursorFollowsManualAimOutsideTheMenus) {
    launch();
    struct Case {
        bool manual_aim;
        bool in_menus;
        std::string_view picture;
        double hot_spot;
    };
    // The manual cursor needs both manual aim and being outside the menus; if either fails, the
    // normal one is shown. The hot spot changes with the picture, 35 or 3 on both axes.
    const Case cases[] = {
        {true, false, game::ProgressData::MANUAL_CURSOR, 35},
        {true, true, game::ProgressData::NORMAL_CURSOR, 3},
        {false, false, game::ProgressData::NORMAL_CURSOR, 3},
    };
    for (const Case& c : cases) {
        progress().settings.set("manual_aim", c.manual_aim);
        progress().update_mouse_cursor(c.in_menus);
        EXPECT_EQ(eng().display().cursor_image(), eng().textures().load(c.picture));
        EXPECT_EQ(eng().display().cursor_hot_spot(), engine::Vector2(c.hot_spot, c.hot_spot));
    }
    EXPECT_FALSE(eng().log().captured("placeholder"));
}

TEST_F(SaveFileTest, DeveloperSwitchesUnlockEverythingOrStartAfresh) {
    launch();
    player().gold = 10;
    progress().save();
    const std::string stored = read_file(SAVE);

    // The switch is set on the debug service before the save is loaded, so the stored 10 gold is
    // never read. The fully unlocked state then replaces save.json.
    relaunch([](game::DebugService& d) { d.generate_full_unlocked_save_file = true; });
    EXPECT_EQ(player().gold, 0);  // the file was not read
    const auto& items = get<game::ItemService>();
    EXPECT_EQ(progress().characters_unlocked.size(), items.characters.size());
    EXPECT_EQ(progress().upgrades_unlocked.size(), 16u);
    EXPECT_NE(read_file(SAVE), stored);

    // The launch above has overwritten save.json, so the stored text is put back, without copies.
    // The 0 gold after the next launch then means that the file was passed over, and gold_in()
    // shows that the fresh state was written to disk.
    put_files(stored, "", "");
    relaunch([](game::DebugService& d) { d.reinitialize_save = true; });
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(gold_in(SAVE), 0);
}

}  // namespace
