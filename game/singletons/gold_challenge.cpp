/*
 * Counts the day's tries and sets up a gold challenge run. Both entry points, the counted try and
 * the advert try, end in `start_run`, which gathers its required services and the zone before it
 * touches the run. It then prepares the run and its character, switches to the challenge zone,
 * hands out weapons and finally changes scene. The order matters: the character is added while the
 * normal zone is still selected, and the weapons are drawn from the character the run holds
 * afterwards.
 */
#include "game/singletons/gold_challenge.h"

#include <string>

#include "engine/engine.h"
#include "game/effects/effects_table.h"
#include "game/items/weapon_data.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// Where the music rests during the run, as for a normal one.
constexpr double RUN_MUSIC_DB = -5.0;
constexpr double RUN_MUSIC_FADE = 1.0;

}  // namespace

bool GoldChallenge::can_start_gole_challenge() const { return tries_left() > 0; }

bool GoldChallenge::has_ad_gold_challenge() const {
    const auto* players = service<PlayerData>(*this);
    return players && players->getPlayer().gold_challenge_ad_count < MAX_GOLD_CHALLENGE_AD_COUNT;
}

int64_t GoldChallenge::tries_left() const {
    const auto* players = service<PlayerData>(*this);
    // More tries used than allowed gives 0 rather than a negative number, and without player data
    // there are none to use.
    return players
               ? std::max<int64_t>(0, App::MAX_GOLD_CHALLENGE - players->getPlayer().gold_challenge)
               : 0;
}

bool GoldChallenge::new_gold_challenge() {
    if (!can_start_gole_challenge()) {
        engine_of(*this).log().print("gold challenge: today's tries are used up");
        return false;
    }
    return start_run();
}

void GoldChallenge::start_ad_try() {
    auto* players = service<PlayerData>(*this);
    if (!players || !has_ad_gold_challenge()) return;
    // Counted and saved before the run starts, so the try stays used even when the game is closed
    // during the run.
    ++players->getPlayer().gold_challenge_ad_count;
    players->save();
    start_run();
}

std::shared_ptr<WeaponData> GoldChallenge::raised_by(std::shared_ptr<WeaponData> weapon,
                                                     int steps) {
    // Zero steps return the weapon itself, a null weapon returns null, and two steps on a weapon
    // with one upgrade left stop at that upgrade.
    for (int i = 0; i < steps && weapon && weapon->upgrades_into; ++i)
        weapon = weapon->upgrades_into;
    return weapon;
}

bool GoldChallenge::start_run() {
    auto* app = service<App>(*this);
    auto* run = service<RunData>(*this);
    auto* zones = service<ZoneService>(*this);
    const auto* menus = service<MenuData>(*this);
    auto* characters = service<Characters>(*this);
    // Checked together up front, so a missing service leaves the run state untouched. Music,
    // items, custom data and analytics are optional and checked where they are used.
    if (!app || !run || !zones || !menus || !characters) return false;
    std::shared_ptr<ZoneData> zone = app->create_gold_challenge_game_zone();
    if (!zone) {
        engine_of(*this).log().error("gold challenge: zone " +
                                     std::to_string(App::GOLD_CHALLENGE_ZONE_ID) +
                                     " has no row in the zone table; no run started");
        return false;
    }
    if (auto* music = service<MusicManager>(*this)) music->fade_to(RUN_MUSIC_DB, RUN_MUSIC_FADE);
    // Before the reset of the run state, which copies the weaker enemies into the run.
    run->start_game_by_power(false);
    const int64_t character_id = characters->get_current_character_id();
    // The selected normal zone's drop rate: the zone is switched only after the reset.
    characters->add_temp_character(character_id);
    characters->temp_select_character_id = 0;
    run->current_zone = App::GOLD_CHALLENGE_ZONE_ID;
    zones->current_zone = std::move(zone);

    const auto* items = service<ItemService>(*this);
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // One arm is a temporary, so the result is a copy that the reference keeps alive. Without a
    // current character the list is empty and the loop below hands out nothing.
    const auto& starting = run->current_character ? run->current_character->starting_weapons
                                                  : std::vector<std::shared_ptr<WeaponData>>{};
    const int64_t slots = rule_whole(run->effects, rules::WEAPON_SLOT);
    for (int64_t slot = 0; slot < slots && !starting.empty(); ++slot) {
        // The upper bound is the last index: three weapons draw from 0 to 2. Each slot draws on
        // its own, so a weapon can come up more than once.
        const auto pick =
            static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(starting.size()) - 1));
        // The drawn tier serves as the number of upgrade steps, 0 without the item service.
        const int steps = items ? static_cast<int>(items->random_item_tier()) : 0;
        run->add_weapon(raised_by(starting[pick], steps), true);
    }
    run->add_starting_items();
    if (auto* counters = service<CustomData>(*this)) counters->revives_count.set_value(0);
    auto store = characters->get_character_store(character_id);
    // A character without a store record is reported at level 0.
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->game_start(App::GOLD_CHALLENGE_ZONE_ID, character_id, store ? store->level : 0);
    if (get_tree()->change_scene(menus->game_scene) != engine::Error::OK) {
        engine_of(*this).log().error("gold challenge: no run scene at " + menus->game_scene);
        return false;
    }
    return true;
}

}  // namespace game
