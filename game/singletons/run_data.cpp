/*
 * Holds the state of one run and changes it: loadout, effects table, gold, experience and
 * background. Startup loads the backgrounds and the hoarder target, and reset then rebuilds the
 * run's state, on a restart adding the kept character and weapon again. Characters, upgrades and
 * difficulties act through the shared effects table, so what was applied to it has to be taken out
 * before the table is replaced. Changes to gold and experience are announced by signals, and gold
 * also refreshes the linked stats that depend on it.
 */
#include "game/singletons/run_data.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/effects/effects_table.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/input_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_progress.h"

namespace game {

void RunData::_ready() {
    engine::Engine& eng = engine_of(*this);
    std::shared_ptr<const engine::Variant> config;
    // If the file cannot be read, the lists gain nothing; with no backgrounds reset_background
    // picks null, and with no colours the gradient falls back to white.
    if (eng.files().read_json(CONFIG_PATH, config) == engine::Error::OK) {
        for (const engine::Variant& path : config->get("backgrounds").as_array()) {
            // An entry that fails to load is skipped, so the first one that does load becomes the
            // run's background.
            if (auto bg = eng.resources().load_field_as<BackgroundData>(path, "run backgrounds")) {
                backgrounds.push_back(std::move(bg));
            }
        }
        for (const engine::Variant& colour : config->get("background_colors").as_array()) {
            background_colors.push_back(engine::Color::from_string(colour.to_string()));
        }
    } else {
        eng.log().error("run data: cannot read " + std::string(CONFIG_PATH));
    }

    if (auto* challenges = service<ChallengeService>(*this)) {
        // The target is kept here so that add_gold can compare against it without looking up the
        // challenge each time.
        if (auto hoarder = challenges->get_chal("chal_hoarder"))
            chal_hoarder_value = hoarder->value;
        const auto* debug = service<DebugService>(*this);
        if (debug && debug->unlock_all_challenges) challenges->complete_all_challenges();
    }
}

engine::Dictionary RunData::init_effects() { return game::init_effects(); }

// Clears the old run first, then adds the loadout, then sets the counters. A restart keeps the
// chosen character and weapon and applies them to the fresh effects table; otherwise both are
// dropped and the next selection has to supply them.
void RunData::reset(bool restart) {
    // Undone before the effects table is rebuilt below; afterwards its value would be taken out of
    // a table that never received it.
    if (enemy_strengh_effect) {
        enemy_strengh_effect->unapply(effect_context(*this));
        enemy_strengh_effect.reset();
    }
    const auto* progress = service<ProgressData>(*this);
    // The run works on the settings as they stand at this moment, so start_game_by_power has to
    // come before the reset it is meant to affect.
    current_run_accessibility_settings =
        progress ? progress->settings.get("enemy_scaling").as_dict() : engine::Dictionary{};
    reset_background();

    active_sets.clear();
    active_set_effects.clear();
    unique_effects.clear();
    precise_effects.clear();
    additional_weapon_effects.clear();
    weapons.clear();
    items.clear();
    game_lifetime = 0;

    // Has to precede init_effects, because it takes the upgrades' effects out of the table they
    // were applied to.
    clear_temp_upgrade_stats();
    effects = init_effects();
    effect_contributions.clear();
    // The new table lacks the mastery stats, so the next add_character for a game may add them
    // again.
    mastery_stats_added = false;
    init_appearances_displayed();

    revive_remain_count = 1;
    upgrade_claim_all_count = 0;
    shop_free_refresh_count = 0;
    shop_inter_ad_count = 0;
    upgrade_stat_ad_play_count = 0;
    in_game_inter_play_count = 0;
    combine_ad_count = DEFAULT_COMBINE_AD_TIMES;

    if (!restart) {
        starting_weapon.reset();
        current_character.reset();
        is_endless_run = false;
    } else {
        auto* players = service<PlayerData>(*this);
        const int64_t id = players ? players->getPlayer().character_id : 0;
        if (current_character) add_character(current_character, id);
        if (starting_weapon) add_weapon(starting_weapon, true);
        // The starting items are read from the effects table, so this follows the character and
        // the weapon.
        add_starting_items();
        if (const auto* catalogue = service<ItemService>(*this)) {
            auto difficulty =
                ItemService::get_element(catalogue->difficulties, "", get_current_difficulty());
            if (difficulty) {
                for (const auto& effect : difficulty->effects) effect->apply(effect_context(*this));
            }
        }
    }

    auto* debug = service<DebugService>(*this);
    if (debug) debug->debug_items_added = false;

    const auto* zones = service<ZoneProgress>(*this);
    current_zone =
        zones ? zones->get_current_zone_id() : 1;  // 1 until the zone progress has started
    current_level = 0;
    current_xp = 0.0;
    max_weapons = 6;
    // Set after the loadout, so gold gained or lost while adding items does not carry into the
    // run. It is a plain assignment and emits no gold_changed.
    gold = debug ? debug->starting_gold : 30;
    bonus_gold = 0;
    challenges_completed_this_run.clear();
    run_won = false;
    current_wave = debug ? debug->starting_wave : 1;
    locked_shop_items.clear();
    difficulty_unlocked = -1;
    max_endless_wave_record_beaten = -1;
    diamond_drop = 0;
    gold_coin_drop = 0;
    kill_enemies = 0;
    revive_remain_count = 1;
    unlock_zone_id = -1;

    if (auto* temp = service<TempStats>(*this)) temp->reset();
    // Comes after gold and the temporary stats have their starting values, since linked stats can
    // depend on them.
    recompute_linked_stats();
    if (auto* catalogue = service<ItemService>(*this)) catalogue->init_unlocked_pool();
    if (auto* input = service<InputService>(*this)) input->hide_mouse = true;
}

// Starting without power marks the run as a gold challenge and scales enemy health and damage to
// 0.667, so 300 health would become about 200; speed stays at 1.0.
void RunData::start_game_by_power(bool is_power) {
    is_gold_challenge = !is_power;
    auto& progress = required_service<ProgressData>(*this);
    const double health_and_damage = is_power ? 1.0 : 0.667;
    progress.settings.set("enemy_scaling", engine::Dictionary{{"health", health_and_damage},
                                                              {"damage", health_and_damage},
                                                              {"speed", 1.0}});
}

// Swaps the run's character: the old one leaves the items, the new one is grown from the player's
// data, given its tier and effects, and added as an item. The enemy strength is then replaced by
// the new character's.
void RunData::add_character(std::shared_ptr<CharacterData> character, int64_t character_id,
                            bool inGame) {
    if (current_character) {
        auto held = std::find(items.begin(), items.end(), current_character);
        // The character is itself held as an item, so it goes out through remove_item rather than
        // by just overwriting the pointer.
        if (held != items.end()) remove_item(*held);
    }
    auto* players = service<PlayerData>(*this);
    current_character =
        players ? players->growedCharacter(std::move(character)) : std::move(character);
    // The flag limits the mastery stats to once per effects table, however often the character is
    // changed; reset and apply_weapon_selection_back clear it together with the table.
    if (inGame && !mastery_stats_added) {
        if (auto* mastery = service<MasteryManager>(*this)) mastery->add_stat_to_run_data();
        mastery_stats_added = true;
    }

    auto* characters = service<Characters>(*this);
    const CharacterRecord record =
        characters ? characters->get_character_by_id(character_id) : CharacterRecord{};
    if (!current_character || !record.config || !record.store) {
        engine_of(*this).log().print("character_data or store is null");
        return;
    }
    // Quality counts from 1 and tiers from 0, so quality 1 gives the tier of value 0.
    current_character->tier = static_cast<Tier>(record.store->quality - 1);
    current_character->effects = characters->get_character_all_quailty_effects(character_id);
    current_character->level_effects = characters->get_character_all_level_effects(character_id);
    // Tier and both effect lists are filled in first, so add_item receives the finished character.
    add_item(current_character, true);

    // A character set up again on the same table (a selection outside a run) must not keep the
    // enemy strength of the one before it.
    if (enemy_strengh_effect) enemy_strengh_effect->unapply(effect_context(*this));
    enemy_strengh_effect = std::make_shared<Effect>();
    enemy_strengh_effect->key = rules::ENEMY_STRENGTH.key;
    enemy_strengh_effect->value = record.config->enemy_strength;
    enemy_strengh_effect->apply(effect_context(*this));
}

void RunData::add_starting_items() {
    // A copy: adding an item can change the list.
    const engine::Array starting = effects.get(rules::STARTING_ITEM.key).as_array();
    // An entry that is neither a weapon nor an item is skipped.
    for (const engine::Variant& entry : starting) {
        if (auto weapon = entry.as<WeaponData>()) {
            add_weapon(weapon);
        } else if (auto item = entry.as<ItemData>()) {
            add_item(item);
        }
    }
}

// Leaves the selection for the title screen with the loadout and effects emptied.
void RunData::apply_weapon_selection_back() {
    weapons.clear();
    items.clear();
    effects = init_effects();
    effect_contributions.clear();
    mastery_stats_added = false;
    // Remembered before the reset below, which would otherwise leave only null to store.
    if (auto* utils = service<Utils>(*this)) utils->last_elt_selected = current_character;
    current_character.reset();
    init_appearances_displayed();
    if (auto* app = service<App>(*this)) app->change_from_game(false);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("run data: no title screen at " + menus->title_screen_scene);
}

// A negative value also works and stops at 0: 10 gold with -25 added leaves 0.
void RunData::add_gold(int64_t value) {
    gold = std::max<int64_t>(0, gold + value);
    gold_changed.emit(gold);
    // Runs after gold has changed, so stats linked to it are refreshed from the new amount.
    if (auto* linked = linked_.get(*this); linked && linked->update_on_gold_chance) linked->reset();
    if (!chal_hoarder_completed && chal_hoarder_value > 0 && gold >= chal_hoarder_value) {
        // Set before the call, so gold added during the completion does not complete the challenge
        // a second time. reset leaves this flag alone.
        chal_hoarder_completed = true;
        if (auto* challenges = service<ChallengeService>(*this)) {
            challenges->complete_challenge("chal_hoarder");
        }
    }
}

// Taking more than is held leaves 0 and reports no shortage, so a caller that must be paid in full
// checks the amount beforehand.
void RunData::remove_gold(int64_t value) {
    gold = std::max<int64_t>(0, gold - value);
    gold_changed.emit(gold);
    if (auto* linked = linked_.get(*this); linked && linked->update_on_gold_chance) linked->reset();
}

void RunData::set_bonus_gold(int64_t value) {
    bonus_gold = std::max<int64_t>(0, value);
    bonus_gold_changed.emit(bonus_gold);
}

// Counts coins dropped in the run, apart from the gold spent in the shop, and announces the new
// total rather than the gain.
void RunData::add_gold_coin(int64_t value) {
    gold_coin_drop += value;
    gold_coin_changed.emit(gold_coin_drop);
}

// Under the HP_SHOP rule maximum health is the money. remove_currency tests the same rule, so a
// price is compared with and taken from the same pool.
int64_t RunData::get_currency() const {
    if (rule_flag(effects, rules::HP_SHOP)) return engine::to_whole(get_stat("stat_max_hp"));
    return gold;
}

void RunData::remove_currency(int64_t value) {
    if (rule_flag(effects, rules::HP_SHOP)) {
        remove_stat("stat_max_hp", value);
    } else {
        remove_gold(value);
    }
}

// Grows with the square of the level: level 0 gives 3 * 3 * 1.2 = 10.8 and level 1 gives 4 * 4 *
// 1.2 = 19.2, each then made whole.
int64_t RunData::get_xp_needed(int64_t level) {
    const double base = static_cast<double>(3 + level);
    return engine::to_whole(base * base * 1.2);
}

// The gain rule is a percentage: 10 points at 50 percent add 15. Fractions are kept in current_xp,
// and a loss stops at 0.
void RunData::add_xp(int64_t value) {
    const double gained =
        static_cast<double>(value) * (1.0 + rule_number(effects, rules::XP_GAIN) / 100.0);
    current_xp = std::max(0.0, current_xp + gained);
    int64_t threshold = get_next_level_xp_needed();
    xp_added.emit(current_xp, threshold);
    // One large gain can pass several levels, so the threshold is fetched again after each one.
    while (current_xp >= static_cast<double>(threshold)) {
        level_up();
        xp_added.emit(current_xp, threshold);
        threshold = get_next_level_xp_needed();
    }
}

void RunData::level_up() {
    // The cost is taken before the level rises, so it is that of the level being finished. Any
    // surplus carries over, and a call with too little experience ends at 0.
    current_xp = std::max(0.0, current_xp - static_cast<double>(get_next_level_xp_needed()));
    current_level += 1;
    levelled_up.emit();
}

// The chance is a fraction, not a percentage: 0.25 succeeds about one time in four. A success
// announces 1 and leaves the healing to the listeners.
void RunData::manage_life_steal(double lifesteal_chance) {
    if (engine_of(*this).rng().randf() < lifesteal_chance) lifesteal_effect.emit(1);
}

void RunData::reset_background() {
    current_background = backgrounds.empty() ? nullptr : backgrounds.front();
}

// Draws anew on each call, so a caller that needs one steady colour has to keep the result.
engine::Color RunData::get_background_gradient_color() const {
    const auto* utils = service<Utils>(*this);
    const engine::Color* colour = utils ? utils->get_rand_element(background_colors) : nullptr;
    return colour ? *colour : engine::colors::WHITE;
}

// Only records the upgrade. Its effects must be applied separately, since clear_temp_upgrade_stats
// takes them out again for each recorded entry.
void RunData::add_upgrade_data(std::shared_ptr<UpgradeData> upgrade_data) {
    temp_upgrade_stats.push_back(std::move(upgrade_data));
}

void RunData::clear_temp_upgrade_stats() {
    for (const auto& upgrade : temp_upgrade_stats) {
        if (upgrade) unapply_item_effects(upgrade.get());
    }
    temp_upgrade_stats.clear();
}

// Changes existing numeric entries and creates none: an unknown key or a non-numeric value is
// logged and the table stays as it was.
void RunData::add_effect_value(std::string_view key, int64_t delta) {
    engine::Variant* slot = effects.find(key);
    if (!slot || !slot->is_number()) {
        engine_of(*this).log().error("effects table: \"" + std::string(key) + "\" holds no number");
        return;
    }
    add_to_number(*slot, delta);
}

}  // namespace game
