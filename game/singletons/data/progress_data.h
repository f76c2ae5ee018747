#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "game/items/shop_offer.h"
#include "game/singletons/data/character_difficulty_info.h"
#include "game/singletons/data/diffcult_info.h"
#include "game/singletons/data/keyed_records.h"
#include "game/singletons/data/save_file.h"
#include "game/singletons/data/stored_keys.h"
#include "game/singletons/data/write_failures.h"

namespace game {

// The save service: owns the save file user/save.json in the player's data folder, fifteen
// lines of JSON holding the unlock lists, the difficulty records, the settings, the lifetime
// counters, the run-state snapshot, the player and power records of PlayerData, the finished
// tutorial steps and the per-difficulty run counts. Two copies stay beside it: save_stable.json
// (written at each launch from what was loaded) and save_latest.json (also rewritten at every
// fifth save). A line of save.json that does not hold its record is taken from the newest copy
// that holds it; a file that was not whole is set aside, never written over, and a whole copy is
// never written from one that was not. Every write replaces its file whole. When the save folder
// cannot be written, the files are read and nothing is saved (the save folder service says so).
//
// At start-up it lists what the catalogue unlocks by default, resets the run state, loads the
// file over the defaults and applies the settings; it must start after SaveFolder and before
// App.
class ProgressData : public engine::Node {
public:
    static constexpr int MAX_SAVES_WITHOUT_BACKUP = 5;
    static constexpr int64_t MAX_DIFFICULTY = 5;
    // The game's version, stored in the settings whenever the run state is reset.
    static constexpr std::string_view VERSION = "0.5.11c";
    static constexpr std::string_view MANUAL_CURSOR = "res://ui/manual_cursor.svg";
    static constexpr std::string_view NORMAL_CURSOR = "res://ui/custom_cursor.svg";

    ProgressData();

    // ---- unlocks, in the order they were added
    std::vector<int64_t> zones_unlocked;  // zone ids
    // Items and consumables by `my_id`, weapons by `weapon_id`, upgrades by `upgrade_id` (one id
    // opens every tier).
    std::vector<std::string> characters_unlocked;
    std::vector<std::string> upgrades_unlocked;
    std::vector<std::string> consumables_unlocked;
    std::vector<std::string> weapons_unlocked;
    std::vector<std::string> items_unlocked;
    std::vector<std::string> challenges_completed;
    // One record per character, each with a record per default zone.
    DifficultyRecords difficulties_unlocked;

    // ---- settings and counters
    // Settings with their defaults ("volume", "language", "enemy_scaling", ...); keys a stored
    // file adds are kept and written back.
    engine::Dictionary settings;
    // Lifetime counters: "enemies_killed", "materials_collected", "trees_killed".
    engine::Dictionary data;
    // The keys of the settings and of the counters as stored, fixed (see stored_keys.h).
    static constexpr StoredKey SETTINGS_KEYS[] = {
        {"version"},
        {"volume", StoredKey::Holds::MAP},
        {"fullscreen"},
        {"vibrate"},
        {"screenshake"},
        {"language"},
        {"mouse_only"},
        {"manual_aim"},
        {"enemy_scaling", StoredKey::Holds::MAP},
        {"endless_score_storing"},
        {"font_size"},
        {"character_highlighting"},
        {"hp_bar_on_character"},
        {"background"},
        {"visual_effects"},
        {"damage_display"},
        {"weapon_highlighting"},
        {"explosions"},
        {"alt_gold_sounds"},
    };
    static constexpr StoredKey DATA_KEYS[] = {
        {"enemies_killed"},
        {"materials_collected"},
        {"trees_killed"},
    };
    // Selectable languages: name and locale, in the order the options list them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> LANGUAGES = {{
        {"english", "en"},
        {"french", "fr"},
        {"schinese", "zh"},
        {"tchinese", "zh_TW"},
        {"japanese", "ja"},
        {"koreana", "ko"},
        {"russian", "ru"},
        {"polish", "pl"},
        {"spanish", "es"},
        {"brazilian", "pt"},
        {"german", "de"},
    }};

    // ---- the run in progress and the tutorial
    // The run-state snapshot; {"has_run_state": false} when no run is saved.
    engine::Dictionary current_run_state;
    std::vector<int64_t> tutorial_prog;  // finished in-run tutorial steps
    // Runs ended per difficulty value, under the value's text ("0").
    KeyedRecords<DiffcultInfo> difficultie_info;

    // ---- the file
    static std::string get_user_id() { return "user"; }
    // The three files; empty when the save folder could not be made.
    const std::string& save_path() const { return save_path_; }
    const std::string& save_latest_path() const { return save_latest_path_; }
    const std::string& save_stable_path() const { return save_stable_path_; }
    // Saves of save.json since save_latest.json was last rewritten by the rotation.
    int saves_without_backup() const { return saves_without_backup_; }

    // Writes the whole state as fifteen lines to save.json; every fifth time also to
    // save_latest.json. A failed write changes nothing and is reported; in a save folder that
    // cannot be written nothing is tried.
    void save();
    // The same fifteen lines to `path` (the path of save.json counts toward the rotation);
    // false when nothing was written.
    bool save(std::string_view path);
    // Loads the save file over the defaults; called once, at start-up.
    void load_game_file();
    // Whether the start-up has put the stored progress in memory (loaded, or written anew):
    // from then on a save keeps the player's progress.
    bool is_loaded() const { return loaded_; }

    // ---- the run-state snapshot (progress_data_run_state.cpp)
    // The snapshot becomes the run's with the shop's offers and rerolls; then saves.
    void save_run_state(const std::vector<ShopOffer>& shop_items = {}, int64_t reroll_price = 0,
                        int64_t last_reroll_price = 0, int64_t initial_free_rerolls = 0,
                        int64_t free_rerolls = 0);
    // No run to continue: the empty snapshot, and the game's version in the settings; then saves.
    void reset_run_state();
    // The stored form of the snapshot (line 11), and back (see run_state_form.h).
    engine::Dictionary serialize_run_state() const;
    engine::Dictionary deserialize_run_state(const engine::Dictionary& stored) const;

    // ---- unlocks and settings
    // Appends every catalogue entry and zone marked unlocked by default, each id once, and
    // builds the default difficulty records.
    void add_unlocked_by_default();
    // Developer unlock: every item, character, weapon and upgrade; every default zone selectable
    // up to MAX_DIFFICULTY; every challenge completed.
    void unlock_all();
    // The bus volumes, the locale and the run's first background.
    void apply_settings();
    void set_font_size(double value) { settings.set("font_size", value); }
    // The aiming cursor while manual aim is on outside the menus, else the normal one.
    void update_mouse_cursor(bool in_menus = false);
    // Adds one to a lifetime counter; kept until the next save.
    void add_data(std::string_view key);

    // ---- tutorial steps
    void save_tutorial(int64_t tutorial_type);  // records a new step and saves
    void clear_tutorial();
    bool has_tutorial(int64_t tutorial_type) const;

    // ---- difficulty records
    // The zone record of a character and zone; null when either has no record.
    std::shared_ptr<ZoneDifficultyInfo> get_character_difficulty_info(std::string_view character_id,
                                                                      int64_t zone_id) const;
    // How scores compare now (the setting "endless_score_storing") and the run they report to.
    ScoreRules score_rules();
    // The run counts of a difficulty value, made at zero when missing (not saved).
    DiffcultInfo& get_diffcult_info(double diffcult);
    void add_end_game_times(double diffcult);                       // one more run ended; saves
    void try_set_game_lifetime(double diffcult, int64_t lifetime);  // a longer one; saves
    int64_t try_get_game_lifetime(double diffcult) { return get_diffcult_info(diffcult).lifetime; }

protected:
    void _ready() override;

private:
    // The zones of the zone service that are unlocked by default, by id, in its order.
    std::vector<int64_t> default_zone_ids() const;
    void init_save_paths();
    // Each line's value as it is written; null for an empty line.
    std::array<engine::Variant, SAVE_LINE_COUNT> file_lines() const;
    std::string file_text() const;
    // Puts the lines of a file that were read whole over the state in memory.
    void merge(const SaveFileLines& file);
    // The state to load when save.json is not whole: its lines that hold their records, the
    // others from the newest copy that holds them, else their defaults. The files that were not
    // whole are set aside.
    // `forms`: the lines as the game writes them, which tell each field's kind.
    void recover(SaveFileLines main, const std::array<engine::Variant, SAVE_LINE_COUNT>& forms);
    void set_file_aside(const std::string& path);
    // Writes a file whole; a failure is told once per file and reason (see WriteFailures).
    bool write_file(std::string_view path, const std::string& text);
    // The save folder was made again: every file of it is written from the state in memory.
    void on_save_folder_remade(const std::string& dir);

    std::string save_folder_;
    std::string save_path_;
    std::string save_latest_path_;
    std::string save_stable_path_;
    int saves_without_backup_ = 0;
    // Off until the start-up is about to load the file: a save before it would write the
    // defaults over the player's file.
    bool saving_allowed_ = false;
    // Whether the save folder takes files; when not, the files are read but nothing is written,
    // moved or reported again.
    bool writable_ = false;
    bool loaded_ = false;
    WriteFailures write_failures_;
};

}  // namespace game
