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

#include "engine/io/json.h"
#include "game/singletons/app.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/other_data_file.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/save_file.h"
#include "game/singletons/data/stored_field_kinds.h"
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

// A file cut short: where it was cut, the cut text and the first line it no longer holds whole.
struct Cut {
    std::string name;
    std::string text;
    size_t first_lost;
};

// The file cut at every line's end and inside every line, from the empty file on.
std::vector<Cut> every_cut(const std::string& whole, size_t line_count) {
    std::vector<Cut> out;
    for (size_t n = 0; n < line_count; ++n) {
        out.push_back(
            {"cut after line " + std::to_string(n), test_support::first_lines(whole, n), n + 1});
        const std::string before = test_support::first_lines(whole, n);
        const std::string line = test_support::first_lines(whole, n + 1).substr(before.size());
        out.push_back({"cut inside line " + std::to_string(n + 1),
                       before + line.substr(0, line.size() / 2), n + 1});
    }
    return out;
}

std::string numbers_from(size_t first, size_t last, bool skip_repeats) {
    std::vector<size_t> lines;
    for (size_t n = first; n <= last; ++n) {
        if (!skip_repeats || !game::OtherDataLines::is_repeat(n)) lines.push_back(n);
    }
    return game::line_numbers(lines);
}

TEST_F(DamagedLinesTest, AFileCutAnywhereTakesEveryLineItLostFromItsCopy) {
    std::vector<std::string> older, newer;
    store_two_steps(measures(), older, newer);
    const std::vector<Cut> save_cuts = every_cut(stored.at(SAVE_PATH), game::SAVE_LINE_COUNT);
    const std::vector<Cut> other_cuts =
        every_cut(stored.at(OTHER_PATH), game::OtherData::LINE_COUNT);
    const size_t launches = std::max(save_cuts.size(), other_cuts.size());
    for (size_t i = 0; i < launches; ++i) {
        const Cut& save = save_cuts[i % save_cuts.size()];
        const Cut& other_data = other_cuts[i % other_cuts.size()];
        SCOPED_TRACE("save.json " + save.name + ", other_data.json " + other_data.name);
        restore(stored);
        write_file(SAVE_PATH, save.text);
        write_file(OTHER_PATH, other_data.text);
        relaunch();

        for (size_t m = 0; m < measures().size(); ++m) {
            const Measure& measure = measures()[m];
            const Cut& cut = measure.file == File::SAVE ? save : other_data;
            // The fund is on lines 14 and 17: line 14 is enough.
            const size_t line = measure.line == 0 ? 14 : measure.line;
            EXPECT_EQ(measure.read(*root_), line >= cut.first_lost ? older[m] : newer[m])
                << measure.name;
        }
        EXPECT_TRUE(eng().log().captured(
            numbers_from(save.first_lost, game::SAVE_LINE_COUNT, false) +
            " of the save file taken from its copy user://user/save_latest.json"));
        EXPECT_TRUE(eng().log().captured(
            numbers_from(other_data.first_lost, game::OtherData::LINE_COUNT, true) +
            " of the other data taken from its copy"));
        // The cut files are kept as they were, and no whole copy is written over.
        EXPECT_EQ(read_file(SAVE_PATH + ".damaged"), save.text);
        EXPECT_EQ(read_file(OTHER_PATH + ".damaged"), other_data.text);
        EXPECT_EQ(read_file(LATEST_PATH), stored.at(LATEST_PATH));
        EXPECT_EQ(read_file(STABLE_PATH), stored.at(STABLE_PATH));
        EXPECT_EQ(read_file(OTHER_BACKUP_PATH), stored.at(OTHER_BACKUP_PATH));

        // Written again, each line is the file's where it held it whole, else the copy's (the
        // other data's first line holds this launch's clock; its repeats follow lines 14, 15).
        const game::LineFile save_file(stored.at(SAVE_PATH)), latest(stored.at(LATEST_PATH));
        const game::LineFile save_after(read_file(SAVE_PATH));
        ASSERT_EQ(save_after.line_count(), game::SAVE_LINE_COUNT);
        for (size_t n = 1; n <= game::SAVE_LINE_COUNT; ++n) {
            EXPECT_EQ(save_after.text(n), (n < save.first_lost ? save_file : latest).text(n))
                << "save line " << n;
        }
        const game::LineFile other_file(stored.at(OTHER_PATH)),
            backup(stored.at(OTHER_BACKUP_PATH));
        const game::LineFile other_after(read_file(OTHER_PATH));
        ASSERT_EQ(other_after.line_count(), game::OtherData::LINE_COUNT);
        for (size_t n = 2; n <= game::OtherData::LINE_COUNT; ++n) {
            const size_t record_line = game::OtherDataLines::is_repeat(n) ? n - 3 : n;
            EXPECT_EQ(other_after.text(n),
                      (record_line < other_data.first_lost ? other_file : backup).text(n))
                << "other data line " << n;
        }
    }
}

// The text of a file whose line `n` has one field replaced.
std::string with_field(const std::string& file, size_t n, const game::FieldPath& field,
                       const engine::Variant& value) {
    engine::Variant record = test_support::parse(game::LineFile(file).text(n));
    game::set_field(record, field, value);
    return with_line(file, n, engine::json::stringify(record));
}

TEST_F(DamagedLinesTest, AFieldOfTheWrongKindComesFromTheCopyElseItsDefault) {
    std::vector<std::string> older, newer;
    store_two_steps(measures(), older, newer);
    struct Case {
        const char* name;
        File file;
        size_t line;
        game::FieldPath field;
        engine::Variant value;
        const char* measure;
        std::string from_copy;   // what the measure reads then
        std::string by_default;  // and without a copy
    };
    const Case cases[] = {
        {"gold as text", File::SAVE, 12, {"gold"}, "500", "gold", "100", "0"},
        {"diamonds beyond 32 bits", File::SAVE, 12, {"diamond"}, 5e9, "diamonds", "10", "0"},
        {"gold with a fraction", File::SAVE, 12, {"gold"}, 150.5, "gold", "100", "0"},
        {"power as a list", File::SAVE, 13, {"power"}, engine::Array{1}, "power", "6", "0"},
        {"a font size as text", File::SAVE, 9, {"font_size"}, "big", "settings", "1.5", "1"},
        {"a count as text", File::SAVE, 10, {"enemies_killed"}, "2", "counters", "1", "0"},
        {"purchases as text", File::OTHER, 7, {"purchase_times"}, "2", "shop", "1", "0"},
        {"gift ticks beyond 32 bits",
         File::OTHER,
         8,
         {"dialy_gift_ticks"},
         -1e12,
         "gifts",
         "1",
         "0"},
    };
    for (const bool copies : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (copies ? ", with copies" : ", without copies"));
            restore(stored);
            const std::string& path = c.file == File::SAVE ? SAVE_PATH : OTHER_PATH;
            const std::string damaged = with_field(stored.at(path), c.line, c.field, c.value);
            write_file(path, damaged);
            if (!copies) {
                for (const std::string& copy : {LATEST_PATH, STABLE_PATH, OTHER_BACKUP_PATH})
                    fs::remove(user_file(copy));
            }
            relaunch();

            for (size_t i = 0; i < measures().size(); ++i) {
                const Measure& m = measures()[i];
                if (m.name != std::string(c.measure)) {
                    EXPECT_EQ(m.read(*root_), newer[i]) << m.name;
                } else {
                    EXPECT_EQ(m.read(*root_), copies ? c.from_copy : c.by_default) << m.name;
                }
            }
            const std::string field = "Field " + game::field_name(c.field) + " of line " +
                                      std::to_string(c.line) + " of the " +
                                      (c.file == File::SAVE ? "save file" : "other data");
            EXPECT_TRUE(eng().log().captured(field + (copies ? " taken from its copy "
                                                             : " is of the wrong kind: left at "
                                                               "its default")));
            // The file is kept aside as it was, and the wrong value is not written back.
            EXPECT_EQ(read_file(path + ".damaged"), damaged);
            const engine::Variant written =
                test_support::parse(game::LineFile(read_file(path)).text(c.line));
            const engine::Variant* value = game::find_field(written, c.field);
            ASSERT_NE(value, nullptr);
            EXPECT_TRUE(value->is_number()) << value->to_string();
        }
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
