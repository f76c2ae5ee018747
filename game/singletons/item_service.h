#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/effects/effect_registry.h"
#include "game/items/character_data.h"
#include "game/items/consumable_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/item_data.h"
#include "game/items/quailty_res_config.h"
#include "game/items/set_data.h"
#include "game/items/stat_data.h"
#include "game/items/upgrade_data.h"
#include "game/items/weapon_data.h"

namespace game {

// The pool kinds of a tier row.
enum class TierData { ITEMS = 0, WEAPONS = 1, CONSUMABLES = 2, UPGRADES = 3 };

// The game's content catalogue and the per-tier pools of unlocked content that the draws pick
// from. The catalogue is listed in res://singletons/item_service.json and loaded when the
// service starts; it is fixed afterwards (tests may fill the lists themselves).
class ItemService : public engine::Node {
public:
    using Pool = std::vector<std::shared_ptr<ItemParentData>>;

    // One row of the tier table: its four pools and the numbers of the wave-based tier roll.
    struct TierRow {
        std::array<Pool, 4> pools;  // by TierData
        double min_wave = 0.0;
        double base_chance = 0.0;
        double wave_bonus_chance = 0.0;
        double max_chance = 0.0;
    };

    static constexpr std::string_view CATALOGUE_PATH = "res://singletons/item_service.json";

    ItemService() : engine::Node("ItemService") {}

    // ---- the catalogue, in the order the catalogue file lists it
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<std::shared_ptr<WeaponData>> weapons;
    std::vector<std::shared_ptr<ConsumableData>> consumables;
    std::vector<std::shared_ptr<UpgradeData>> upgrades;
    std::vector<std::shared_ptr<CharacterData>> characters;
    std::vector<std::shared_ptr<SetData>> sets;
    std::vector<std::shared_ptr<DifficultyData>> difficulties;
    std::vector<std::shared_ptr<StatData>> stats;
    EffectRegistry effects{game_effect_classes()};  // one entry per effect class
    std::vector<std::shared_ptr<Effect>> res_effects;  // templates named by the tables' rows
    std::vector<std::shared_ptr<QuailtyResConfig>> quailtyRes;  // one per tier, in tier order
    std::vector<std::string> roleQualityRes;  // character frames by store quality
    std::shared_ptr<ConsumableData> item_box;
    std::shared_ptr<ConsumableData> diamond_box;
    std::string upgrade_to_process_icon;

    // Rebuilds the four tier rows from the catalogue entries the player has unlocked.
    void init_unlocked_pool();
    // A copy of one pool; empty for a tier without a row.
    Pool get_pool(Tier tier, TierData kind) const;
    const std::array<TierRow, 4>& tier_rows() const { return tiers_; }

    // The first entry whose `my_id` is `id`, or, for an empty id, whose `value` is `value`.
    template <class T>
    static std::shared_ptr<T> get_element(const std::vector<std::shared_ptr<T>>& from,
                                          std::string_view id = "", int64_t value = -1) {
        for (const auto& entry : from) {
            if (entry->my_id == id || (id.empty() && entry->value == value)) return entry;
        }
        return nullptr;
    }
    // The set of a weapon class, or a new empty one when the class has none.
    std::shared_ptr<SetData> get_set(WeaponClass weapon_class) const;
    // The pictures of a stat key (compared exactly); "" when no entry has it.
    std::string get_stat_icon(std::string_view stat_name) const;
    std::string get_stat_small_icon(std::string_view stat_name) const;

protected:
    void _ready() override;

private:
    const StatData* find_stat(std::string_view stat_name) const;

    std::array<TierRow, 4> tiers_;
};

}  // namespace game
