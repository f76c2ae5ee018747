// A damaged line of either save file loses no more than its own record: the launch keeps every
// whole line of the file, takes the damaged one from the newest copy that holds it, sets the
// damaged file aside as it was, and never writes a whole copy over with less than it held.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/singletons/app.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/other_data_file.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/save_file.h"
#include "support/file_lines.h"
#include "support/launch_fixture.h"

namespace {

namespace fs = std::filesystem;
using test_support::with_line;

const std::string SAVE_PATH = "user/save.json";
const std::string LATEST_PATH = "user/save_latest.json";
const std::string STABLE_PATH = "user/save_stable.json";
const std::string OTHER_PATH = "user/other_data.json";
const std::string OTHER_BACKUP_PATH = "user/other_data_backup.json";

// Valid JSON, 80 KB, nested far deeper than any record.
const std::string DEEP = std::string(40000, '[') + std::string(40000, ']');

enum class File { SAVE, OTHER };

// What a launch finds, read from the services: the line it is stored on (0 when two lines hold
// it) and its value as text.
struct Measure {
    const char* name;
    File file;
    size_t line;
    std::function<std::string(const game::GameRoot&)> read;
};

// A damaged line: which file, which line, what it holds instead.
struct Damage {
    File file;
    size_t line;
    const char* kind;
    std::string text;
};

class DamagedLinesTest : public test_support::LaunchTest {
protected:
    game::ProgressData& progress() { return get<game::ProgressData>(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    game::PlayerData& players() { return get<game::PlayerData>(); }

    // Progress on every line of both files, more of it at each step.
    void make_progress(int step) {
        game::ProgressData& p = progress();
        const std::string n = std::to_string(step);
        p.zones_unlocked.push_back(2 + step);
        p.characters_unlocked.push_back("character_" + n);
        p.upgrades_unlocked.push_back("upgrade_" + n);
        p.consumables_unlocked.push_back("consumable_" + n);
        p.weapons_unlocked.push_back("weapon_" + n);
        p.items_unlocked.push_back("item_" + n);
        p.challenges_completed.push_back("chal_" + n);
        p.difficulties_unlocked.front()->zones_difficulty_info.front()->max_selectable_difficulty =
            step;
        p.set_font_size(step + 0.5);
        p.add_data("enemies_killed");
        p.current_run_state = {{"has_run_state", true}, {"current_wave", 2 + step}};
        players().getPlayer().gold = 100 * step;
        players().getPlayer().diamond = 10 * step;
        players().getCharacterGrow(10002)->level = step;
        players().get_power_info().power = 5 + step;
        // Counted from now: no power comes back at the next launch.
        players().get_power_info().power_recover_timestamp = get<game::App>().get_timestamp();
        p.add_end_game_times(0);
        p.save_tutorial(step);  // saves

        game::OtherData& o = other();
        o.get_MasteryInfo().check_mastery_item(1, step, 0);
        o.get_ChallengeInfo().set_persist_event("GOLD", 100);
        o.get_ShopDBInfo().purchase_times = step;
        o.get_GiftDBInfo().dialy_gift_ticks = step;
        o.get_TutorialInfo().tutorial_map.set("10000", step);
        o.get_FundInfo().set_gained("fund_" + n);
        o.get_ZoneInfo().get_zone_data(10001)->max_zone_id = 3 + step;
        o.get_RolePackInfo().set_stat_event("role", step, true);
        o.get_OneTimesIapInfo().set_gained("once_" + n);
        o.save();
    }

    std::vector<std::string> read_all(const std::vector<Measure>& measures) {
        std::vector<std::string> out;
        for (const Measure& m : measures) out.push_back(m.read(*root_));
        return out;
    }

    // Every file of the user folder with its text.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(user_dir())) {
            if (!entry.is_regular_file()) continue;
            const std::string name = fs::relative(entry.path(), user_dir()).string();
            out[name] = read_file(name);
        }
        return out;
    }
    void restore(const std::map<std::string, std::string>& files) {
        for (const auto& entry : fs::directory_iterator(user_dir())) fs::remove_all(entry.path());
        for (const auto& [name, text] : files) write_file(name, text);
    }

    // Leaves the copies holding step 1 and the files step 2 in `stored`; answers what each
    // measure reads at each step.
    void store_two_steps(const std::vector<Measure>& measures, std::vector<std::string>& older,
                         std::vector<std::string>& newer) {
        launch();
        make_progress(1);
        relaunch();  // the launch writes the copies from the files
        older = read_all(measures);
        make_progress(2);
        newer = read_all(measures);
        stored = snapshot();
        for (size_t i = 0; i < measures.size(); ++i)
            ASSERT_NE(older[i], newer[i]) << measures[i].name << " does not tell the steps apart";
        ASSERT_NE(stored.at(LATEST_PATH), stored.at(SAVE_PATH));
        ASSERT_NE(stored.at(OTHER_BACKUP_PATH), stored.at(OTHER_PATH));
    }

    // A launch over the stored files with a line of each damaged: every measure reads what the
    // files held but those of the damaged lines, which read what the copies held.
    void launch_damaged(const Damage& save, const Damage& other_data,
                        const std::vector<Measure>& measures, const std::vector<std::string>& older,
                        const std::vector<std::string>& newer) {
        restore(stored);
        for (const Damage* d : {&save, &other_data})
            write_file(path_of(*d), with_line(stored.at(path_of(*d)), d->line, d->text));
        relaunch();
        for (size_t i = 0; i < measures.size(); ++i) {
            const Measure& m = measures[i];
            const Damage& d = m.file == File::SAVE ? save : other_data;
            EXPECT_EQ(m.read(*root_), m.line == d.line ? older[i] : newer[i]) << m.name;
        }
        for (const Damage* d : {&save, &other_data}) {
            EXPECT_EQ(read_file(path_of(*d) + ".damaged"),
                      with_line(stored.at(path_of(*d)), d->line, d->text));
        }
    }
    static const std::string& path_of(const Damage& d) {
        return d.file == File::SAVE ? SAVE_PATH : OTHER_PATH;
    }

    std::map<std::string, std::string> stored;
};

template <class Number>
std::string text(Number n) {
    return std::to_string(n);
}

const std::vector<Measure>& measures() {
    using T = const game::GameRoot;
    static const std::vector<Measure> list = {
        {"zones", File::SAVE, 1,
         [](T& t) { return text(t.get<game::ProgressData>().zones_unlocked.back()); }},
        {"characters", File::SAVE, 2,
         [](T& t) { return t.get<game::ProgressData>().characters_unlocked.back(); }},
        {"upgrades", File::SAVE, 3,
         [](T& t) { return t.get<game::ProgressData>().upgrades_unlocked.back(); }},
        {"consumables", File::SAVE, 4,
         [](T& t) { return t.get<game::ProgressData>().consumables_unlocked.back(); }},
        {"weapons", File::SAVE, 5,
         [](T& t) { return t.get<game::ProgressData>().weapons_unlocked.back(); }},
        {"items", File::SAVE, 6,
         [](T& t) { return t.get<game::ProgressData>().items_unlocked.back(); }},
        {"challenges", File::SAVE, 7,
         [](T& t) { return t.get<game::ProgressData>().challenges_completed.back(); }},
        {"difficulty records", File::SAVE, 8,
         [](T& t) {
             const auto& records = t.get<game::ProgressData>().difficulties_unlocked;
             return text(records.front()->zones_difficulty_info.front()->max_selectable_difficulty);
         }},
        {"settings", File::SAVE, 9,
         [](T& t) { return t.get<game::ProgressData>().settings.get("font_size").to_string(); }},
        {"counters", File::SAVE, 10,
         [](T& t) { return t.get<game::ProgressData>().data.get("enemies_killed").to_string(); }},
        {"run in progress", File::SAVE, 11,
         [](T& t) {
             return t.get<game::ProgressData>().current_run_state.get("current_wave").to_string();
         }},
        {"gold", File::SAVE, 12,
         [](T& t) { return text(t.get<game::PlayerData>().getPlayer().gold); }},
        {"diamonds", File::SAVE, 12,
         [](T& t) { return text(t.get<game::PlayerData>().getPlayer().diamond); }},
        {"characters' growth", File::SAVE, 12,
         [](T& t) { return text(t.get<game::PlayerData>().getCharacterGrow(10002)->level); }},
        {"power", File::SAVE, 13,
         [](T& t) { return text(t.get<game::PlayerData>().get_power_info().power); }},
        {"tutorial steps", File::SAVE, 14,
         [](T& t) { return text(t.get<game::ProgressData>().tutorial_prog.back()); }},
        {"run counts", File::SAVE, 15,
         [](T& t) {
             return text(t.get<game::ProgressData>().get_diffcult_info(0).end_game_times);
         }},
        {"mastery", File::OTHER, 2,
         [](T& t) {
             return text(t.get<game::OtherData>().get_MasteryInfo().get_all_mastery_item().size());
         }},
        {"challenge counters", File::OTHER, 3,
         [](T& t) {
             return text(t.get<game::OtherData>().get_ChallengeInfo().get_persist_event("GOLD"));
         }},
        {"shop", File::OTHER, 7,
         [](T& t) { return text(t.get<game::OtherData>().get_ShopDBInfo().purchase_times); }},
        {"gifts", File::OTHER, 8,
         [](T& t) { return text(t.get<game::OtherData>().get_GiftDBInfo().dialy_gift_ticks); }},
        {"tutorials", File::OTHER, 13,
         [](T& t) {
             return t.get<game::OtherData>()
                 .get_TutorialInfo()
                 .tutorial_map.get("10000")
                 .to_string();
         }},
        // Lines 14 and 17 both hold the fund: one of them is enough.
        {"fund", File::OTHER, 0,
         [](T& t) { return text(t.get<game::OtherData>().get_FundInfo().get_gained("fund_2")); }},
        {"zone progress", File::OTHER, 16,
         [](T& t) {
             return text(t.get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->max_zone_id);
         }},
        {"role packs", File::OTHER, 19,
         [](T& t) {
             return text(t.get<game::OtherData>().get_RolePackInfo().get_stat_event("role"));
         }},
        {"one-time purchases", File::OTHER, 20,
         [](T& t) {
             return text(t.get<game::OtherData>().get_OneTimesIapInfo().get_gained("once_2"));
         }},
    };
    return list;
}

// Every line of a file with every kind of damage it can take.
std::vector<Damage> every_damage(File file) {
    std::vector<Damage> out;
    if (file == File::SAVE) {
        for (size_t n = 1; n <= game::SAVE_LINE_COUNT; ++n) {
            out.push_back({file, n, "nested deep", DEEP});
            const bool list_line = n <= 8 || n == 14;
            out.push_back({file, n, "of another kind", list_line ? R"({"a":1})" : "[1]"});
            // The run counts map difficulties to records: an empty map is whole there.
            if (!list_line && n != 15) out.push_back({file, n, "holding no record", "{}"});
        }
        const std::vector<Damage> more = {
            {file, 8, "holding no records", "[1,2]"},
            {file, 8, "holding a record of no kind", "[{}]"},
            {file, 8, "with zones that are no list",
             R"([{"character_id":"c","zones_difficulty_info":{}}])"},
            {file, 9, "with volumes that are no map", R"({"volume":[]})"},
            {file, 10, "holding other keys only", R"({"other":1})"},
            {file, 12, "with growth that is no map", R"({"gold":5,"characterGrows":[]})"},
            {file, 15, "with a run count holding no record", R"({"0":"{}"})"},
            {file, 15, "with a run count nested deep", "{\"0\":\"" + DEEP + "\"}"},
        };
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
    for (size_t n = 1; n <= game::OtherData::LINE_COUNT; ++n) {
        out.push_back({file, n, "nested deep", DEEP});
        out.push_back({file, n, "of another kind", "[1]"});
        // The mastery and month-card lines map ids to records: an empty map is whole there.
        if (n != 2 && n != 9) out.push_back({file, n, "holding no record", "{}"});
    }
    out.push_back({file, 3, "with flags that are no map", R"({"Dict":[],"event_Dict":{}})"});
    out.push_back({file, 16, "with zones that are no map", R"({"zone_map":[]})"});
    return out;
}

// The damages a launch is tried with (each launch takes a while): one on each line, in turn of
// kind, and every one on the lines named.
std::vector<Damage> launched(const std::vector<Damage>& all, std::vector<size_t> every_kind) {
    std::vector<Damage> out;
    std::map<size_t, size_t> seen;
    for (const Damage& d : all) {
        const size_t nth = seen[d.line]++;
        const bool named =
            std::find(every_kind.begin(), every_kind.end(), d.line) != every_kind.end();
        if (named || nth == d.line % 2) out.push_back(d);
    }
    return out;
}

std::string name_of(const Damage& d) { return "line " + std::to_string(d.line) + " " + d.kind; }

TEST_F(DamagedLinesTest, EveryDamagedLineIsFoundOnThatLineOnly) {
    launch();
    make_progress(1);
    const std::string save = read_file(SAVE_PATH);
    const std::string other_data = read_file(OTHER_PATH);
    for (const Damage& d : every_damage(File::SAVE)) {
        SCOPED_TRACE(name_of(d));
        const auto lines =
            game::SaveFileLines::parse(game::LineFile(with_line(save, d.line, d.text)));
        EXPECT_EQ(lines.verdict(), game::SaveFileLines::Verdict::DAMAGED);
        for (size_t n = 1; n <= game::SAVE_LINE_COUNT; ++n)
            EXPECT_EQ(lines.holds(static_cast<game::SaveLine>(n)), n != d.line) << "line " << n;
    }
    for (const Damage& d : every_damage(File::OTHER)) {
        SCOPED_TRACE(name_of(d));
        const auto lines =
            game::OtherDataLines::parse(game::LineFile(with_line(other_data, d.line, d.text)));
        EXPECT_FALSE(lines.whole());
        for (size_t n = 1; n <= game::OtherData::LINE_COUNT; ++n)
            EXPECT_EQ(lines.holds(n), n != d.line) << "line " << n;
    }
}

TEST_F(DamagedLinesTest, ADamagedLineLosesOnlyItsOwnRecordAndNoCopyLosesAnything) {
    std::vector<std::string> older, newer;
    store_two_steps(measures(), older, newer);
    const std::string latest = stored.at(LATEST_PATH);
    const std::string stable = stored.at(STABLE_PATH);
    const std::string backup = stored.at(OTHER_BACKUP_PATH);

    // Each launch damages a line of each file; the files do not depend on each other.
    const std::vector<Damage> save_damages = launched(every_damage(File::SAVE), {8, 12, 13});
    const std::vector<Damage> other_damages = launched(every_damage(File::OTHER), {16});
    const size_t launches = std::max(save_damages.size(), other_damages.size());
    for (size_t i = 0; i < launches; ++i) {
        const Damage& save = save_damages[i % save_damages.size()];
        const Damage& other_data = other_damages[i % other_damages.size()];
        SCOPED_TRACE("save.json " + name_of(save) + ", other_data.json " + name_of(other_data));
        launch_damaged(save, other_data, measures(), older, newer);

        // save.json: only that line comes from the copy; the whole copies stay as they were.
        EXPECT_EQ(read_file(SAVE_PATH), with_line(stored.at(SAVE_PATH), save.line,
                                                  game::LineFile(latest).text(save.line)));
        EXPECT_EQ(read_file(LATEST_PATH), latest);
        EXPECT_EQ(read_file(STABLE_PATH), stable);
        EXPECT_TRUE(eng().log().captured("Line " + std::to_string(save.line) +
                                         " of the save file taken from its copy " +
                                         "user://user/save_latest.json"));

        // other_data.json: the other lines are written as they were (the first one holds this
        // launch's clock); a line 14 or 15 is written again from its repeat, and the other way
        // round.
        const game::LineFile before(stored.at(OTHER_PATH));
        const game::LineFile copy(backup);
        const game::LineFile after(read_file(OTHER_PATH));
        ASSERT_EQ(after.line_count(), before.line_count());
        const size_t n = other_data.line;
        const bool repeated = n == 14 || n == 15 || n == 17 || n == 18;
        for (size_t line = 2; line <= after.line_count(); ++line) {
            const bool from_copy = line == n && !repeated;
            EXPECT_EQ(after.text(line), from_copy ? copy.text(line) : before.text(line))
                << "line " << line;
        }
        EXPECT_EQ(read_file(OTHER_BACKUP_PATH), backup);  // a whole copy is not written from it
        EXPECT_EQ(eng().log().captured("Line " + std::to_string(n) +
                                       " of the other data taken from its copy"),
                  !repeated);
    }
}

TEST_F(DamagedLinesTest, EveryFormTheGameWritesIsWhole) {
    // The copy is written as the other-data service starts, before anything asks for the zone
    // record: it holds the file as a first launch killed before App starts leaves it.
    launch();
    const std::string first = read_file(OTHER_BACKUP_PATH);
    ASSERT_EQ(lines_of(OTHER_BACKUP_PATH).at(15), R"({"zone_map":{}})");
    EXPECT_TRUE(game::OtherDataLines::parse(game::LineFile(first)).whole());
    restore({{OTHER_PATH, first}, {OTHER_BACKUP_PATH, first}});
    relaunch();
    EXPECT_FALSE(has_file(OTHER_PATH + ".damaged"));
    EXPECT_FALSE(eng().log().captured("of the other data"));
    EXPECT_EQ(lines_of(OTHER_PATH).at(15), R"({"zone_map":{}})");

    // A line holding some of its keys is whole: newer versions add keys, and a missing one keeps
    // its default.
    const std::string save = read_file(SAVE_PATH);
    const std::string forms[][2] = {
        {"8", "[]"},
        {"9", R"({"language":"fr"})"},
        {"10", R"({"trees_killed":3})"},
        {"11", R"({"has_run_state":false})"},
        {"12", R"({"gold":7,"added_later":1})"},
        {"13", R"({"power":3})"},
        {"14", "[]"},
        {"15", "{}"},
    };
    for (const auto& [line, text] : forms) {
        const auto lines =
            game::SaveFileLines::parse(game::LineFile(with_line(save, std::stoul(line), text)));
        EXPECT_EQ(lines.verdict(), game::SaveFileLines::Verdict::COMPLETE) << line << " " << text;
    }
    restore({{SAVE_PATH, with_line(save, 12, R"({"gold":7,"added_later":1})")}});
    relaunch();
    EXPECT_EQ(players().getPlayer().gold, 7);
    EXPECT_EQ(players().getPlayer().play_count, 0);
    EXPECT_FALSE(has_file(SAVE_PATH + ".damaged"));
}

}  // namespace
