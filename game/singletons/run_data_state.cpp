// The run-state snapshot of RunData: the run as one map that the save file keeps, and laying
// such a map back into the run.
//
// In the snapshot resources stand as themselves (the save file writes them as ids); lists of
// records are lists of their fields: offers and per-weapon bonus records as [entry, number],
// set bonuses as [weapon class, effect], set counts as [weapon class, count]. Lists and maps
// are values, so the snapshot holds copies taken when it is built; the burning record of the
// table, which the run changes in place, is copied too. Later changes of the run therefore
// never reach a snapshot already taken, and a save writes the snapshot as it was built.
//
// The undo records kept beside the effects table are not part of the snapshot: laying a run
// back records again what its held effects contribute.
#include "game/data/stored_fields.h"
#include "game/effects/burning_data.h"
#include "game/effects/effects_table.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

template <class T>
engine::Array objects(const std::vector<std::shared_ptr<T>>& list) {
    engine::Array out;
    out.reserve(list.size());
    for (const auto& entry : list) out.emplace_back(entry);
    return out;
}

engine::Array offers(const std::vector<ShopOffer>& list) {
    engine::Array out;
    for (const ShopOffer& offer : list) out.emplace_back(engine::Array{offer.item, offer.wave});
    return out;
}

engine::Array bonus_records(const std::vector<std::pair<std::string, int64_t>>& records) {
    engine::Array out;
    for (const auto& [key, amount] : records) out.emplace_back(engine::Array{key, amount});
    return out;
}

template <class T>
engine::Array by_class(const std::vector<std::pair<WeaponClass, T>>& list) {
    engine::Array out;
    for (const auto& [weapon_class, value] : list) {
        out.emplace_back(engine::Array{static_cast<int64_t>(weapon_class), value});
    }
    return out;
}

// The table with a burning record of its own.
engine::Dictionary with_own_burning(engine::Dictionary table) {
    if (auto burning = rule_burning(table, rules::BURN_CHANCE)) {
        table.set(rules::BURN_CHANCE.key, burning->duplicate());
    }
    return table;
}

// ---- reading a snapshot back: elements of another kind are left out

template <class T>
std::vector<std::shared_ptr<T>> resources_of(const engine::Variant& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const engine::Variant& v : list.as_array()) {
        if (auto res = v.as<T>()) out.push_back(std::move(res));
    }
    return out;
}

std::vector<ShopOffer> offers_of(const engine::Variant& list) {
    std::vector<ShopOffer> out;
    for (const engine::Variant& pair : list.as_array()) {
        if (auto item = pair.at(0).as<ItemParentData>()) out.push_back({item, pair.at(1).to_int()});
    }
    return out;
}

std::vector<std::pair<WeaponClass, std::shared_ptr<Effect>>> set_effects_of(
    const engine::Variant& list) {
    std::vector<std::pair<WeaponClass, std::shared_ptr<Effect>>> out;
    for (const engine::Variant& pair : list.as_array()) {
        if (auto effect = pair.at(1).as<Effect>()) {
            out.emplace_back(static_cast<WeaponClass>(pair.at(0).to_int()), std::move(effect));
        }
    }
    return out;
}

std::vector<std::pair<WeaponClass, int64_t>> set_counts_of(const engine::Variant& list) {
    std::vector<std::pair<WeaponClass, int64_t>> out;
    for (const engine::Variant& pair : list.as_array()) {
        if (pair.at(0).is_number()) {
            out.emplace_back(static_cast<WeaponClass>(pair.at(0).to_int()), pair.at(1).to_int());
        }
    }
    return out;
}

// A fresh table with the stored keys laid over it, so that a key the snapshot lacks keeps its
// default; the burning record stays a burning record.
engine::Dictionary table_of(const engine::Variant& stored) {
    engine::Dictionary table = init_effects();
    const engine::Variant burning = table.get(rules::BURN_CHANCE.key);
    table.merge(stored.as_dict(), true);
    if (!rule_burning(table, rules::BURN_CHANCE)) table.set(rules::BURN_CHANCE.key, burning);
    return with_own_burning(std::move(table));
}

}  // namespace

engine::Dictionary RunData::get_state(bool reset, const std::vector<ShopOffer>& shop_items,
                                      int64_t reroll_price, int64_t last_reroll_price,
                                      int64_t initial_free_rerolls, int64_t free_rerolls) const {
    if (reset) return {{"has_run_state", false}};
    return {
        {"has_run_state", true},
        {"enemy_scaling", current_run_accessibility_settings},
        {"nb_of_waves", nb_of_waves},
        {"current_zone", current_zone},
        {"current_level", current_level},
        {"current_xp", current_xp},
        {"max_weapons", max_weapons},
        {"current_wave", current_wave},
        {"gold", gold},
        {"bonus_gold", bonus_gold},
        {"gold_coin_drop", gold_coin_drop},
        {"diamond_drop", diamond_drop},
        {"weapons", objects(weapons)},
        {"items", objects(items)},
        {"effects", with_own_burning(effects)},
        {"challenges_completed_this_run", objects(challenges_completed_this_run)},
        {"current_character", current_character},
        {"starting_weapon", starting_weapon},
        {"active_set_effects", by_class(active_set_effects)},
        {"unique_effects", bonus_records(unique_effects)},
        {"additional_weapon_effects", bonus_records(additional_weapon_effects)},
        {"locked_shop_items", offers(locked_shop_items)},
        {"current_background", current_background},
        {"appearances_displayed", objects(appearances_displayed)},
        {"active_sets", by_class(active_sets)},
        {"difficulty_unlocked", difficulty_unlocked},
        {"max_endless_wave_record_beaten", max_endless_wave_record_beaten},
        {"is_endless_run", is_endless_run},
        {"chal_hoarder_value", chal_hoarder_value},
        {"chal_hoarder_completed", chal_hoarder_completed},
        {"shop_items", offers(shop_items)},
        {"reroll_price", reroll_price},
        {"last_reroll_price", last_reroll_price},
        {"initial_free_rerolls", initial_free_rerolls},
        {"free_rerolls", free_rerolls},
        {"precise_effects", bonus_records(precise_effects)},
        {"kill_enemies", kill_enemies},
        {"is_gold_challenge", is_gold_challenge},
        {"revive_remain_count", revive_remain_count},
        {"combine_ad_count", combine_ad_count},
        {"zone_drop_rate", zone_drop_rate},
        {"upgrade_claim_all_count", upgrade_claim_all_count},
        {"shop_free_refresh_count", shop_free_refresh_count},
        {"shop_inter_ad_count", shop_inter_ad_count},
        {"upgrade_stat_ad_play_count", upgrade_stat_ad_play_count},
        {"in_game_inter_play_count", in_game_inter_play_count},
    };
}

void RunData::resume_from_state(const engine::Dictionary& state) {
    namespace sf = stored_fields;
    resumed_from_state = true;
    if (const auto* scaling = state.find("enemy_scaling"); scaling && scaling->is_dictionary()) {
        current_run_accessibility_settings = scaling->as_dict();
    } else if (const auto* progress = service<ProgressData>(*this)) {
        current_run_accessibility_settings = progress->settings.get("enemy_scaling").as_dict();
    }
    // A key the snapshot lacks leaves its field as it is.
    sf::take_whole(state, "nb_of_waves", nb_of_waves);
    sf::take_whole(state, "current_zone", current_zone);
    sf::take_whole(state, "current_level", current_level);
    sf::take_real(state, "current_xp", current_xp);
    sf::take_whole(state, "max_weapons", max_weapons);
    sf::take_whole(state, "current_wave", current_wave);
    sf::take_whole(state, "gold", gold);
    sf::take_whole(state, "bonus_gold", bonus_gold);
    sf::take_whole(state, "gold_coin_drop", gold_coin_drop);
    sf::take_whole(state, "diamond_drop", diamond_drop);

    auto take = [&state](std::string_view key, auto assign) {
        if (const engine::Variant* v = state.find(key)) assign(*v);
    };
    take("weapons", [this](const engine::Variant& v) { weapons = resources_of<WeaponData>(v); });
    take("items", [this](const engine::Variant& v) { items = resources_of<ItemData>(v); });
    take("effects", [this](const engine::Variant& v) {
        effects = table_of(v);
        // A stored run's table holds its talents already.
        mastery_stats_added = true;
    });
    take("challenges_completed_this_run", [this](const engine::Variant& v) {
        challenges_completed_this_run = resources_of<ChallengeData>(v);
    });
    take("current_character",
         [this](const engine::Variant& v) { current_character = v.as<CharacterData>(); });
    take("starting_weapon",
         [this](const engine::Variant& v) { starting_weapon = v.as<WeaponData>(); });
    take("active_set_effects",
         [this](const engine::Variant& v) { active_set_effects = set_effects_of(v); });
    take("locked_shop_items",
         [this](const engine::Variant& v) { locked_shop_items = offers_of(v); });
    take("current_background", [this](const engine::Variant& v) {
        // A run always has a background: none found falls back to the first.
        current_background = v.as<BackgroundData>();
        if (!current_background) reset_background();
    });
    take("appearances_displayed", [this](const engine::Variant& v) {
        appearances_displayed = resources_of<ItemAppearanceData>(v);
    });
    take("active_sets", [this](const engine::Variant& v) { active_sets = set_counts_of(v); });
    restore_effect_contributions();
    // The per-weapon bonus records are stored as empty lists, while the table holds the bonuses:
    // rebuild the records of what it holds, so that the next loadout change takes off exactly
    // what was added.
    update_weapon_bonuses(false);
    sf::take_whole(state, "difficulty_unlocked", difficulty_unlocked);
    sf::take_whole(state, "max_endless_wave_record_beaten", max_endless_wave_record_beaten);
    sf::take_flag(state, "is_endless_run", is_endless_run);
    sf::take_whole(state, "chal_hoarder_value", chal_hoarder_value);
    sf::take_flag(state, "chal_hoarder_completed", chal_hoarder_completed);
    sf::take_whole(state, "kill_enemies", kill_enemies);

    sf::take_flag(state, "is_gold_challenge", is_gold_challenge);
    sf::take_whole(state, "revive_remain_count", revive_remain_count);
    sf::take_real(state, "zone_drop_rate", zone_drop_rate);
    sf::take_whole(state, "combine_ad_count", combine_ad_count);
    sf::take_whole(state, "upgrade_claim_all_count", upgrade_claim_all_count);
    sf::take_whole(state, "shop_free_refresh_count", shop_free_refresh_count);
    sf::take_whole(state, "upgrade_stat_ad_play_count", upgrade_stat_ad_play_count);
    sf::take_whole(state, "in_game_inter_play_count", in_game_inter_play_count);
    // A pending shop interstitial is not carried over.
    if (state.has("shop_inter_ad_count")) shop_inter_ad_count = 0;

    auto* zones = service<ZoneService>(*this);
    const auto* app = service<App>(*this);
    if (zones && app) zones->current_zone = app->get_continue_game_zone(current_zone);
}

}  // namespace game
