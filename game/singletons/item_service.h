#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "game/effects/effect_registry.h"
#include "game/items/character_data.h"
#include "game/items/consumable_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/item_catalogue.h"
#include "game/items/item_data.h"
#include "game/items/quailty_res_config.h"
#include "game/items/set_data.h"
#include "game/items/shop_offer.h"
#include "game/items/stat_data.h"
#include "game/items/upgrade_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/service_access.h"

namespace engine {
class StyleBoxTexture;
}

namespace game {

class App;
class RunData;
class Utils;

// The pool kinds of a tier row.
enum class TierData { ITEMS = 0, WEAPONS = 1, CONSUMABLES = 2, UPGRADES = 3 };

// The game's content catalogue, the per-tier pools of unlocked content, and everything a run
// draws from them: shop offers, item boxes, consumable drops, level-up upgrades and the gold
// challenge's start picks; then the prices, tier colours, frames and texts of what it offers.
// The catalogue is listed in res://singletons/item_service.json and loaded when the service
// starts; it is fixed afterwards (tests may fill the lists themselves).
//
// Draws only read the run (RunData) and never change it: the caller adds what the player takes.
// A draw from a pool that is empty (a content fault) gives no entry and a warning; the lists of
// offers and upgrades then leave that slot out. The draws are in item_service_draws.cpp, the
// prices and presentation in item_service_prices.cpp.
class ItemService : public engine::Node, public ItemCatalogue {
public:
    using Pool = std::vector<std::shared_ptr<ItemParentData>>;
    using Offers = std::vector<ShopOffer>;
    using Upgrades = std::vector<std::shared_ptr<UpgradeData>>;

    // One row of the tier table: its four pools and the numbers of the wave-based tier roll.
    struct TierRow {
        std::array<Pool, 4> pools;  // by TierData
        double min_wave = 0.0;
        double base_chance = 0.0;
        double wave_bonus_chance = 0.0;
        double max_chance = 0.0;
    };

    static constexpr std::string_view CATALOGUE_PATH = "res://singletons/item_service.json";

    // ---- draw constants
    static constexpr int NB_SHOP_ITEMS = 3;
    static constexpr double CHANCE_WEAPON = 0.35;  // that a free offer slot is a weapon
    static constexpr int64_t MAX_WAVE_TWO_WEAPONS_GUARANTEED = 3;
    static constexpr int64_t MAX_WAVE_ONE_WEAPON_GUARANTEED = 6;
    static constexpr double CHANCE_SAME_WEAPON = 0.2;  // a weapon offer narrowed to owned weapons
    static constexpr double CHANCE_SAME_WEAPON_CLASS = 0.35;        // ... to the owned classes
    static constexpr double BONUS_CHANCE_SAME_WEAPON_CLASS = 0.15;  // early-wave bonus to that
    static constexpr double CHANCE_WANTED_ITEM_TAG = 0.05;  // an item offer narrowed to wanted tags
    static constexpr int MAX_UPGRADE_REDRAWS = 50;
    // The stats of the claim-all upgrades, in this order.
    static constexpr std::array<std::string_view, 7> claim_all_stats = {
        "stat_max_hp",     "stat_percent_damage", "stat_attack_speed", "stat_luck",
        "stat_harvesting", "stat_speed",          "stat_crit_chance"};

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
    EffectRegistry effects{game_effect_classes()};     // one entry per effect class
    std::vector<std::shared_ptr<Effect>> res_effects;  // templates named by the tables' rows
    std::vector<std::shared_ptr<QuailtyResConfig>> quailtyRes;  // one per tier, in tier order
    std::vector<std::string> roleQualityRes;                    // character frames by store quality
    std::shared_ptr<ConsumableData> item_box;
    std::shared_ptr<ConsumableData> diamond_box;
    std::string upgrade_to_process_icon;

    // Rebuilds the four tier rows from the catalogue entries the player has unlocked.
    void init_unlocked_pool();
    // A copy of one pool; empty for a tier without a row.
    Pool get_pool(Tier tier, TierData kind) const;
    const std::array<TierRow, 4>& tier_rows() const { return tiers_; }

    // ---- draws (item_service_draws.cpp). `type` is TierData::ITEMS or TierData::WEAPONS.
    // The tier of a shop draw at a wave, rolled with the run's luck and "shop_tier_chance".
    Tier get_tier_from_wave(int64_t wave) const;
    // The tier that a roll from 0 to 1 gives at a wave: the highest whose chance reaches it.
    Tier get_tier_for_roll(int64_t wave, double roll) const;
    // One entry of the pool kind at the tier rolled for the wave, leaving out the entries of
    // both offer lists, the owned unique items and the items held `max_nb` times; narrowed at
    // times to the owned weapons or classes, or to the character's wanted tags. When nothing is
    // left it falls back to the tier's pool (see the draws' file); null only for an empty pool.
    std::shared_ptr<ItemParentData> get_rand_item_from_wave(
        int64_t wave, TierData type, const Offers& shop_items = {},
        const Offers& prev_shop_items = {}) const;
    // The same draw at a given tier.
    std::shared_ptr<ItemParentData> get_special_item_from_wave(
        Tier tier, TierData type, const Offers& shop_items = {},
        const Offers& prev_shop_items = {}) const;
    // `number` offers priced at `wave`, in slot order: weapons guaranteed on the first waves
    // (the locked weapons count), else a weapon at CHANCE_WEAPON; none of `shop_items` and no
    // earlier slot is drawn again.
    Offers get_shop_items(int64_t wave, int number = NB_SHOP_ITEMS, const Offers& shop_items = {},
                          const Offers& locked_items = {}) const;
    // The same with every slot drawn at `tier` (the shop's rewarded reroll asks for RARE).
    Offers get_special_shop_items(int64_t wave, Tier tier, int number = NB_SHOP_ITEMS,
                                  const Offers& shop_items = {},
                                  const Offers& locked_items = {}) const;
    // One gold-challenge start pick: items (weapons too with `born_weapon`), each slot at a tier
    // drawn with the challenge tier weights of the wave; `tier` plays no part.
    Offers get_challenge_start_items(int64_t wave, Tier tier, int number = NB_SHOP_ITEMS,
                                     bool born_weapon = false) const;
    // A tier drawn with the weights of the challenge tier row of the wave (the last row when
    // the wave has none).
    Tier get_challenge_rand_tier(int64_t wave) const;
    // The item of an item box (the consumable plays no part) and of a special item box (RARE,
    // or LEGENDARY one time in four; the wave plays no part); the locked offers are left out.
    std::shared_ptr<ItemData> process_item_box(int64_t wave,
                                               const ConsumableData* consumable = nullptr) const;
    std::shared_ptr<ItemData> process_special_item_box(int64_t wave = 0) const;
    // A uniformly random unlocked consumable of the tier.
    std::shared_ptr<ConsumableData> get_consumable_to_drop(Tier tier = Tier::COMMON) const;
    // `number` upgrades for a level-up, in slot order, avoiding the upgrade ids of earlier slots
    // and of `old_upgrades` for up to MAX_UPGRADE_REDRAWS redraws a slot.
    Upgrades get_upgrades(int64_t level, int number, const Upgrades& old_upgrades = {}) const;
    // The same from the claim-all pool of the tier of `tier_index` (the level plays no part).
    Upgrades get_upgrades_for_claim_all(int64_t level, int number, const Upgrades& old_upgrades,
                                        int64_t tier_index) const;
    // One upgrade for a level: rolled tier, UNCOMMON at 5, RARE at 10, 15 and 20, LEGENDARY at
    // 25, 30 ... and always in a gold-challenge run.
    std::shared_ptr<UpgradeData> get_upgrade_data(int64_t level) const;
    // UNCOMMON for 0 and 1, RARE for 2 to 4, LEGENDARY from 5.
    static Tier get_upgrade_tier_for_claim_all(int64_t tier_index);
    // A uniformly random entry of a claim-all pool (the level plays no part).
    std::shared_ptr<UpgradeData> get_upgrade_data_for_claim_all(int64_t level,
                                                                const Upgrades& pool) const;
    // Every upgrade of the tier (locked ones too) whose first effect raises a claim-all stat.
    Upgrades get_claim_all_pool(Tier tier) const;
    // Whether the list holds an upgrade with the same `upgrade_id`.
    static bool is_upgrade_already_added(const Upgrades& list, const UpgradeData& upgrade);
    // The same upgrade one tier higher (locked ones too), or the upgrade itself at the top.
    std::shared_ptr<UpgradeData> get_next_level_stat(
        const std::shared_ptr<UpgradeData>& upgrade) const;
    // COMMON 60 %, UNCOMMON 20 %, RARE 15 %, LEGENDARY 5 %.
    Tier random_item_tier() const;
    // Five distinct items, each of a tier from `random_item_tier`.
    std::vector<std::shared_ptr<ItemData>> get_level_start_items() const;

    // ---- prices and values (item_service_prices.cpp): whole numbers of materials
    // The worth of an entry of base price `base_value` at a wave, with "inflation"; at least 1.
    int64_t get_value(int64_t wave, int64_t base_value,
                      bool affected_by_items_price_stat = true) const;
    // 1 + "items_price" / 100.
    double get_value_factor() const;
    // What the shop asks for an offer: its value at the offer's wave times the value factor,
    // never below 0. Under the "hp_shop" rule the shop asks this divided by 20, rounded up, in
    // maximum health.
    int64_t get_offer_price(const ShopOffer& offer) const;
    // The next reroll after one that cost `last_reroll_value`; at least 1.
    static int64_t get_reroll_price(int64_t wave, int64_t last_reroll_value);
    // The materials paid for recycling an entry of base price `from_value`; never below 0.
    int64_t get_recycling_value(int64_t wave, int64_t from_value) const;

    // ---- tier presentation (item_service_prices.cpp)
    // Frame picture paths of the tier's record, else of the first record; "" without records.
    std::string get_texture_from_tier(int tier, bool inventory = false) const;
    std::string get_item_frame_from_tier(int tier) const;
    // The hub and sign background of the tier's record; "" when the tier has none.
    std::string get_sign_texture_from_tier(int tier) const;
    // Give a textured style the tier's frame or inventory picture (the alpha changes nothing).
    // The style is left alone when there is no picture.
    void change_panel_stylebox_from_tier(engine::StyleBoxTexture& stylebox, int tier,
                                         double alpha = 1.0) const;
    void change_inventory_element_stylebox_from_tier(engine::StyleBoxTexture& stylebox, int tier,
                                                     double alpha = 1.0) const;
    // "", "II", "III", "IV": shown after a name.
    static std::string get_tier_number(int tier);
    // Translation keys.
    static std::string get_tier_text(int tier);
    static std::string get_category_text(int category);
    // The translated names of the classes, joined by ", ".
    std::string get_weapon_classes_text(const std::vector<WeaponClass>& weapon_classes) const;

    // ---- look-ups
    std::shared_ptr<ItemParentData> find_entry(std::string_view id) const override;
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
    // The pool itself (not a copy); null for a tier without a row.
    const Pool* pool_of(Tier tier, TierData kind) const;
    // Algorithm of one draw with the wanted roll and the tier already known.
    std::shared_ptr<ItemParentData> draw_from_tier(Tier tier, TierData type, double wanted_roll,
                                                   const Offers& shop_items,
                                                   const Offers& prev_shop_items) const;
    // Whether each slot of a shop draw is a weapon, by the guarantee of the run's wave.
    std::vector<TierData> shop_slot_kinds(int number, const Offers& locked_items) const;
    // Draws `number` upgrades with `draw_one`, redrawing repeats.
    template <class Draw>
    Upgrades draw_upgrades(int number, const Upgrades& old_upgrades, Draw draw_one) const;
    // A uniform element through Utils' own generator; null for an empty list.
    template <class T>
    std::shared_ptr<T> random_entry(const std::vector<std::shared_ptr<T>>& list) const;
    const QuailtyResConfig* tier_record(int tier) const;
    void warn_empty_pool(Tier tier, TierData kind) const;

    std::array<TierRow, 4> tiers_;
    CachedService<RunData> run_;
    CachedService<Utils> utils_;
    CachedService<App> app_;
};

}  // namespace game
