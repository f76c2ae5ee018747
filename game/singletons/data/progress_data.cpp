#include "game/singletons/data/progress_data.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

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

void add_once(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

template <class T, class IdOf>
void add_defaults(std::vector<std::string>& list, const std::vector<std::shared_ptr<T>>& entries,
                  IdOf id_of) {
    for (const auto& entry : entries) {
        if (entry->unlocked_by_default) add_once(list, id_of(*entry));
    }
}

}  // namespace

ProgressData::ProgressData()
    : engine::Node("ProgressData"),
      settings(default_settings()),
      data{{"enemies_killed", 0}, {"materials_collected", 0}, {"trees_killed", 0}} {}

void ProgressData::_ready() {
    add_unlocked_by_default();
    if (auto* run = service<RunData>(*this)) run->reset();
    apply_settings();
}

void ProgressData::add_unlocked_by_default() {
    auto* items = service<ItemService>(*this);
    if (!items) return;
    auto by_my_id = [](const ItemParentData& e) { return e.my_id; };
    add_defaults(items_unlocked, items->items, by_my_id);
    add_defaults(characters_unlocked, items->characters, by_my_id);
    add_defaults(consumables_unlocked, items->consumables, by_my_id);
    add_defaults(weapons_unlocked, items->weapons, [](const WeaponData& w) { return w.weapon_id; });
    add_defaults(upgrades_unlocked, items->upgrades, [](const UpgradeData& u) { return u.upgrade_id; });
}

void ProgressData::apply_settings() {
    engine().translation().set_locale(settings.get("language").to_string());
    if (auto* run = service<RunData>(*this)) run->reset_background();
}

void ProgressData::add_data(std::string_view key) {
    data.set(key, data.get(key).to_int() + 1);
}

}  // namespace game
