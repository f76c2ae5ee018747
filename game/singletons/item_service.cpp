/*
 * Loads the content lists from one JSON catalogue, sorts the unlocked entries into pools by tier
 * and kind, and answers look-ups by id, weapon class or stat name. _ready fills the lists;
 * init_unlocked_pool then reads them together with the player's progress, so it has to run after
 * loading and again whenever the unlocks change. Look-ups scan the full lists and so find locked
 * entries too, while get_pool sees only what the last rebuild put in.
 */
#include "game/singletons/item_service.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

struct TierNumbers {
    double min_wave, base_chance, wave_bonus_chance, max_chance;
};

// Indexed by tier number, so the rows must stay in tier order. A tier's chance grows by
// wave_bonus_chance per wave once wave - 1 passes min_wave: without luck, RARE at wave 5 has (4 -
// 2) * 0.02 = 0.04.
constexpr std::array<TierNumbers, 4> TIER_NUMBERS = {{
    {0, 1.0, 0.0, 1.0},      // COMMON
    {0, 0.0, 0.06, 0.6},     // UNCOMMON
    {2, 0.0, 0.02, 0.25},    // RARE
    {6, 0.0, 0.0023, 0.08},  // LEGENDARY
}};

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class T>
void load_list(engine::ResourceLoader& loader, const engine::Dictionary& catalogue,
               std::string_view key, std::vector<std::shared_ptr<T>>& out) {
    for (const engine::Variant& path : catalogue.get(key).as_array()) {
        // An entry that does not load is left out, so the list closes up and positions in it can
        // differ from those in the file.
        if (auto res = loader.load_field_as<T>(path, "item catalogue " + std::string(key))) {
            out.push_back(std::move(res));
        }
    }
}

}  // namespace

void ItemService::_ready() {
    engine::Engine& eng = engine_of(*this);
    std::shared_ptr<const engine::Variant> catalogue;
    // The error test comes first because the catalogue is dereferenced right after it; on failure
    // every list stays empty.
    if (eng.files().read_json(CATALOGUE_PATH, catalogue) != engine::Error::OK ||
        !catalogue->is_dictionary()) {
        eng.log().error("item catalogue: cannot read " + std::string(CATALOGUE_PATH));
        return;
    }
    const engine::Dictionary& c = catalogue->as_dict();
    engine::ResourceLoader& loader = eng.resources();
    load_list(loader, c, "items", items);
    load_list(loader, c, "weapons", weapons);
    load_list(loader, c, "consumables", consumables);
    load_list(loader, c, "upgrades", upgrades);
    load_list(loader, c, "characters", characters);
    load_list(loader, c, "sets", sets);
    load_list(loader, c, "difficulties", difficulties);
    load_list(loader, c, "stats", stats);
    load_list(loader, c, "res_effects", res_effects);
    load_list(loader, c, "quailtyRes", quailtyRes);
    for (const engine::Variant& path : c.get("roleQualityRes").as_array()) {
        roleQualityRes.push_back(path.to_string());
    }
    item_box = loader.load_field_as<ConsumableData>(c.get("item_box"), "item catalogue item_box");
    diamond_box =
        loader.load_field_as<ConsumableData>(c.get("diamond_box"), "item catalogue diamond_box");
    upgrade_to_process_icon = c.get("upgrade_to_process_icon").to_string();
}

void ItemService::init_unlocked_pool() {
    for (size_t t = 0; t < tiers_.size(); ++t) {
        // Starting from a fresh row empties the pools, so that a rebuild does not add the same
        // entries twice.
        tiers_[t] = TierRow{};
        tiers_[t].min_wave = TIER_NUMBERS[t].min_wave;
        tiers_[t].base_chance = TIER_NUMBERS[t].base_chance;
        tiers_[t].wave_bonus_chance = TIER_NUMBERS[t].wave_bonus_chance;
        tiers_[t].max_chance = TIER_NUMBERS[t].max_chance;
    }
    auto& progress = required_service<ProgressData>(*this);
    auto fill = [this](const auto& entries, TierData kind, auto is_unlocked) {
        for (const auto& entry : entries) {
            const auto tier = static_cast<size_t>(entry->tier);
            // A negative tier turns into a huge size_t, so this one comparison rejects values on
            // both sides of the table.
            if (tier < tiers_.size() && is_unlocked(*entry)) {
                tiers_[tier].pools[static_cast<size_t>(kind)].push_back(entry);
            }
        }
    };
    fill(items, TierData::ITEMS,
         [&](const ItemData& i) { return contains(progress.items_unlocked, i.my_id); });
    // Weapons are unlocked by weapon_id, not my_id: every catalogue entry that carries an unlocked
    // weapon_id enters the pool of its own tier.
    fill(weapons, TierData::WEAPONS,
         [&](const WeaponData& w) { return contains(progress.weapons_unlocked, w.weapon_id); });
    fill(upgrades, TierData::UPGRADES,
         [&](const UpgradeData& u) { return contains(progress.upgrades_unlocked, u.upgrade_id); });
    fill(consumables, TierData::CONSUMABLES,
         [&](const ConsumableData& c) { return contains(progress.consumables_unlocked, c.my_id); });
}

ItemService::Pool ItemService::get_pool(Tier tier, TierData kind) const {
    const auto t = static_cast<size_t>(tier);
    if (t >= tiers_.size()) return {};
    return tiers_[t].pools[static_cast<size_t>(kind)];
}

std::shared_ptr<ItemParentData> ItemService::find_entry(std::string_view id) const {
    // Items are searched before weapons, so an item wins if both lists hold the id.
    if (auto found = get_element(items, id)) return found;
    return get_element(weapons, id);
}

std::shared_ptr<SetData> ItemService::get_set(WeaponClass weapon_class) const {
    for (const auto& set : sets) {
        if (set->weapon_class == weapon_class) return set;
    }
    return std::make_shared<SetData>();
}

const StatData* ItemService::find_stat(std::string_view stat_name) const {
    for (const auto& stat : stats) {
        if (stat->stat_name == stat_name) return stat.get();
    }
    return nullptr;
}

std::string ItemService::get_stat_icon(std::string_view stat_name) const {
    const StatData* stat = find_stat(stat_name);
    return stat ? stat->icon : std::string();
}

std::string ItemService::get_stat_small_icon(std::string_view stat_name) const {
    const StatData* stat = find_stat(stat_name);
    return stat ? stat->small_icon : std::string();
}

}  // namespace game
