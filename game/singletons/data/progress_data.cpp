/*
 * Builds the player's starting progress, fills it from the save file and puts the settings into
 * effect. `_ready` drives the sequence: default unlocks first, then either the full unlock or the
 * load, then the settings. The unlock lists are filled from the entries of ItemService and
 * ZoneService, so those must already have their data. Later calls change counters, tutorials and
 * the cursor in memory, and the tutorial changes are saved at once.
 */
#include "game/singletons/data/progress_data.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// Key names are shared with the readers: `apply_settings` looks up "volume" and "language", and
// `update_mouse_cursor` looks up "manual_aim". Volumes are linear, so 0.5 is half amplitude and
// not a decibel value.
engine::Dictionary default_settings() {
    return {
        {"version", ""},
        {"volume", engine::Dictionary{{"master", 0.5}, {"sound", 0.75}, {"music", 0.5}}},
        {"fullscreen", true},
        {"vibrate", true},
        {"screenshake", true},
        {"language", "en"},
        {"mouse_only", false},
        {"manual_aim", false},
        {"enemy_scaling", engine::Dictionary{{"health", 1.0}, {"damage", 1.0}, {"speed", 1.0}}},
        {"endless_score_storing", 0},
        {"font_size", 1.0},
        {"character_highlighting", false},
        {"hp_bar_on_character", true},
        {"background", 0},
        {"visual_effects", true},
        {"damage_display", true},
        {"weapon_highlighting", false},
        {"explosions", true},
        {"alt_gold_sounds", false},
    };
}

// Keeps the list free of duplicates and in order of first insertion, so adding the same defaults
// again changes nothing.
template <class T>
void add_once(std::vector<T>& list, const T& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// Appends the id of every entry (every one marked unlocked by default, with `defaults_only`).
template <class T, class IdOf>
void add_ids(std::vector<std::string>& list, const std::vector<std::shared_ptr<T>>& entries,
             IdOf id_of, bool defaults_only) {
    for (const auto& entry : entries) {
        if (!defaults_only || entry->unlocked_by_default) add_once(list, id_of(*entry));
    }
}

// These three give `add_ids` one way to reach ids that the types keep under different names; this
// one serves items, characters and consumables.
std::string my_id_of(const ItemParentData& e) { return e.my_id; }
std::string weapon_id_of(const WeaponData& w) { return w.weapon_id; }
std::string upgrade_id_of(const UpgradeData& u) { return u.upgrade_id; }

std::vector<std::string> character_ids(const ItemService* items) {
    std::vector<std::string> ids;
    // Without the service the list is empty, and the difficulty records are then built for no
    // characters.
    if (!items) return ids;
    for (const auto& character : items->characters) ids.push_back(character->my_id);
    return ids;
}

}  // namespace

// The settings, the three counters and the run state have their keys from construction on, so they
// can be read before `_ready` has loaded anything.
ProgressData::ProgressData()
    : engine::Node("ProgressData"),
      settings(default_settings()),
      data{{"enemies_killed", 0}, {"materials_collected", 0}, {"trees_killed", 0}},
      current_run_state{{"has_run_state", false}} {}

void ProgressData::_ready() {
    // The engine seeded the random generators when it was made (from the clock, or from the
    // seed a test gives).
    add_unlocked_by_default();
    init_save_paths();
    if (auto* run = service<RunData>(*this)) run->reset();
    saving_allowed_ = true;
    const auto* debug = service<DebugService>(*this);
    // The debug flag bypasses the load: everything `unlock_all` grants is saved at once, and the
    // progress in an existing file is not read.
    if (debug && debug->generate_full_unlocked_save_file) {
        unlock_all();
        save();
    } else {
        load_game_file();
    }
    loaded_ = true;
    // Comes after the load so that the volumes and the locale follow the stored settings and not
    // the defaults.
    apply_settings();
}

std::vector<int64_t> ProgressData::default_zone_ids() const {
    std::vector<int64_t> ids;
    if (const auto* zone_service = service<ZoneService>(*this)) {
        for (const auto& zone : zone_service->zones) {
            if (zone->unlocked_by_default) add_once(ids, zone->my_id);
        }
    }
    return ids;
}

void ProgressData::add_unlocked_by_default() {
    for (int64_t zone : default_zone_ids()) add_once(zones_unlocked, zone);
    const auto* items = service<ItemService>(*this);
    // Assigned, not merged: any difficulty records held before are replaced. This happens before
    // the return below, so they are rebuilt even without ItemService.
    difficulties_unlocked = build_difficulty_records(character_ids(items), default_zone_ids());
    if (!items) return;
    add_ids(items_unlocked, items->items, my_id_of, true);
    add_ids(characters_unlocked, items->characters, my_id_of, true);
    add_ids(consumables_unlocked, items->consumables, my_id_of, true);
    add_ids(weapons_unlocked, items->weapons, weapon_id_of, true);
    add_ids(upgrades_unlocked, items->upgrades, upgrade_id_of, true);
}

// Adds to the lists that `add_unlocked_by_default` has already filled; the default ids keep their
// places at the front and are not repeated.
void ProgressData::unlock_all() {
    const auto* items = service<ItemService>(*this);
    if (items) {
        add_ids(items_unlocked, items->items, my_id_of, false);
        add_ids(characters_unlocked, items->characters, my_id_of, false);
        add_ids(weapons_unlocked, items->weapons, weapon_id_of, false);
        add_ids(upgrades_unlocked, items->upgrades, upgrade_id_of, false);
    }
    // Built for the same characters and default zones as at start-up, but with MAX_DIFFICULTY
    // passed in.
    difficulties_unlocked =
        build_difficulty_records(character_ids(items), default_zone_ids(), MAX_DIFFICULTY);
    if (const auto* challenges = service<ChallengeService>(*this))
        challenges->complete_all_challenges();
}

void ProgressData::apply_settings() {
    const engine::Variant* volume = settings.find("volume");
    // Without a volume dictionary the buses keep their levels, and below, a level that is not a
    // number skips just its own bus. With the defaults, "Sound" gets 0.75.
    if (volume && volume->is_dictionary()) {
        const std::pair<std::string_view, std::string_view> buses[] = {
            {"Master", "master"}, {"Sound", "sound"}, {"Music", "music"}};
        for (const auto& [bus, key] : buses) {
            const engine::Variant level = volume->get(key);
            // Linear, from 0 to 1; the bus turns it into decibels, and 0 mutes it.
            if (level.is_number())
                engine_of(*this).audio().set_bus_volume_linear(bus, level.to_real());
        }
    }
    engine_of(*this).translation().set_locale(settings.get("language").to_string());
    if (auto* run = service<RunData>(*this)) run->reset_background();
}

void ProgressData::update_mouse_cursor(bool in_menus) {
    // Menus get the normal cursor even with manual aim on, so this has to be called again on
    // entering or leaving them.
    const bool aiming = settings.get("manual_aim").to_bool() && !in_menus;
    engine::Engine& eng = engine_of(*this);
    if (aiming) {
        eng.display().set_cursor_image(eng.textures().load(MANUAL_CURSOR), engine::Vector2(35, 35));
    } else {
        eng.display().set_cursor_image(eng.textures().load(NORMAL_CURSOR), engine::Vector2(3, 3));
    }
}

// Changes the counter in memory without saving: "trees_killed" goes from 4 to 5, and the caller
// decides when to save.
void ProgressData::add_data(std::string_view key) { data.set(key, data.get(key).to_int() + 1); }

void ProgressData::save_tutorial(int64_t tutorial_type) {
    // Returning early keeps each type in the list once and avoids rewriting the save file for a
    // tutorial already recorded.
    if (has_tutorial(tutorial_type)) return;
    tutorial_prog.push_back(tutorial_type);
    save();
}

// Saved at once, so the cleared tutorials do not come back with the next load.
void ProgressData::clear_tutorial() {
    tutorial_prog.clear();
    save();
}

bool ProgressData::has_tutorial(int64_t tutorial_type) const {
    return std::find(tutorial_prog.begin(), tutorial_prog.end(), tutorial_type) !=
           tutorial_prog.end();
}

}  // namespace game
