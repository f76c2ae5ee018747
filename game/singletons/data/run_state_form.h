#pragma once

#include "engine/core/variant.h"
#include "game/singletons/data/run_state_sources.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The stored form of a run-state snapshot (RunData::get_state), the save file's line 11:
// content entries as their ids, the background as its lower-case name, records (appearances,
// set bonuses, the effects table's records) in their stored forms, the set counts as a map from
// the class number's text to the count, the per-weapon bonus records as empty lists; every other
// key as it is. A snapshot marked as holding no run is written the same way.
engine::Dictionary stored_run_state(const engine::Dictionary& snapshot);

// The keys of a stored snapshot, fixed (see stored_keys.h).
inline constexpr StoredKey RUN_STATE_KEYS[] = {
    {"has_run_state"},
    {"enemy_scaling"},
    {"nb_of_waves"},
    {"current_zone"},
    {"current_level"},
    {"current_xp"},
    {"max_weapons"},
    {"current_wave"},
    {"gold"},
    {"bonus_gold"},
    {"gold_coin_drop"},
    {"diamond_drop"},
    {"weapons"},
    {"items"},
    {"effects"},
    {"challenges_completed_this_run"},
    {"current_character"},
    {"starting_weapon"},
    {"active_set_effects"},
    {"unique_effects"},
    {"additional_weapon_effects"},
    {"locked_shop_items"},
    {"current_background"},
    {"appearances_displayed"},
    {"active_sets"},
    {"difficulty_unlocked"},
    {"max_endless_wave_record_beaten"},
    {"is_endless_run"},
    {"chal_hoarder_value"},
    {"chal_hoarder_completed"},
    {"shop_items"},
    {"reroll_price"},
    {"last_reroll_price"},
    {"initial_free_rerolls"},
    {"free_rerolls"},
    {"precise_effects"},
    {"kill_enemies"},
    {"is_gold_challenge"},
    {"revive_remain_count"},
    {"combine_ad_count"},
    {"zone_drop_rate"},
    {"upgrade_claim_all_count"},
    {"shop_free_refresh_count"},
    {"shop_inter_ad_count"},
    {"upgrade_stat_ad_play_count"},
    {"in_game_inter_play_count"},
};

// A stored snapshot with its resources found again and its records rebuilt, ready for
// RunData::resume_from_state. Whatever no longer names a resource is left out (a missing
// character or background, or a starting weapon, becomes none). A snapshot marked as holding no
// run comes back as it is.
engine::Dictionary rebuilt_run_state(const engine::Dictionary& stored,
                                     const RunStateSources& sources);

}  // namespace game
