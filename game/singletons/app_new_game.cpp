// App's start of a normal run from the menus.
#include "engine/engine.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/power.h"
#include "game/singletons/run_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

// Where the music rests while a run is chosen and played.
constexpr double RUN_MUSIC_DB = -5.0;
// Handed to fade_to together with the level above, as the second argument.
constexpr double RUN_MUSIC_FADE = 1.0;

}  // namespace

// Checks first, changes state second, then picks one of three roads. A tutorial run goes straight
// to the game scene with a weapon and starting items, CHARACTER_ID_BULL goes in behind the fade
// cover, and other characters go to the weapon selection. If one of the four services fetched
// first is missing, nothing happens at all.
void App::new_game(bool first) {
    auto* players = service<PlayerData>(*this);
    auto* run = service<RunData>(*this);
    auto* menus = service<MenuData>(*this);
    auto* characters = service<Characters>(*this);
    if (!players || !run || !menus || !characters) return;
    // A check that takes nothing. A player short of power is shown the refill panel and no run
    // state has been touched yet.
    if (players->get_power_info().power < Power::START_GAME_POWER) {
        if (auto* ui = service<UI>(*this)) ui->open("add_power");
        return;
    }
    const auto* zone_progress = service<ZoneProgress>(*this);
    // The fallback to zone 1 matches the one in create_selected_game_zone, so the id stored in the
    // run and the zone record built below speak of the same zone.
    const int64_t zone_id = zone_progress ? zone_progress->get_current_zone_id() : 1;
    // Built before the first write to the run or the characters, so a zone that can't be built
    // leaves both as they were.
    std::shared_ptr<ZoneData> zone = create_selected_game_zone();
    if (!zone) {
        engine_of(*this).log().error("new_game: zone " + std::to_string(zone_id) +
                                     " has no row in the zone table; no run started");
        return;
    }
    characters->temp_select_character_id = 0;
    if (auto* zones = service<ZoneService>(*this)) zones->current_zone = zone;
    run->current_zone = zone_id;
    run->start_game_by_power(true);
    if (auto* music = service<MusicManager>(*this)) music->fade_to(RUN_MUSIC_DB, RUN_MUSIC_FADE);
    const int64_t character_id = characters->get_current_character_id();
    characters->add_temp_character(character_id);
    auto store = characters->get_character_store(character_id);
    const int64_t level = store ? store->level : 0;

    auto* tutorials = service<TutorialManager>(*this);
    // A start without a TutorialManager counts as a tutorial run too, which is why the pointer is
    // tested again inside the branch.
    const bool tutorial_run =
        first || !tutorials || !tutorials->is_complete_tutorial(TutorialManager::SHOP_BUY);
    if (tutorial_run) {
        if (tutorials) tutorials->clear_tutorial();
        // front() on an empty list is undefined, so a character without starting weapons goes in
        // with no weapon from here.
        if (run->current_character && !run->current_character->starting_weapons.empty())
            run->add_weapon(run->current_character->starting_weapons.front(), true);
        run->add_starting_items();
        change_scene(menus->game_scene);
    } else if (character_id == Characters::CHARACTER_ID_BULL) {
        // The coroutine reports the start itself once the power is paid. Returning here keeps the
        // report below from counting the same run twice.
        start(enter_run_behind_cover(zone_id, character_id, level));
        return;
    } else {
        change_scene(menus->weapon_selection_scene);
    }
    report_game_start(zone_id, character_id, level);
}

// Keeps a fixed order: cover the screen, pay, report, change scene. The ids and the level are
// passed by value, so they stay valid across the wait.
engine::Task<> App::enter_run_behind_cover(int64_t zone_id, int64_t character_id,
                                           int64_t character_level) {
    auto* ui = service<UI>(*this);
    // The cover is optional. Without a UI, or when the opened panel is not a FadeCover, the run
    // begins with no wait.
    auto* cover = ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr;
    if (cover) {
        cover->play_anim_in();
        // Woken "gone" when the cover was freed before it covered the screen: the run goes on
        // all the same rather than leave the player on a screen that no longer starts it.
        co_await cover->animation_in_completed;
    }
    // The weapon selection, which pays for the run on the other roads, is skipped here.
    auto* power = service<Power>(*this);
    if (!power || !power->begin_power_run()) {
        engine_of(*this).log().print("new_game: the power ran short before the run began");
        // Looked up again by name, because the cover may have been freed during the wait and the
        // earlier pointer can't be relied on.
        if (auto* still =
                ui ? dynamic_cast<FadeCover*>(ui->get_ui(FadeCover::PANEL_NAME)) : nullptr)
            still->play_anim_out();
        // Leaves before the report, so a run that was not paid for is not counted as started.
        co_return;
    }
    report_game_start(zone_id, character_id, character_level);
    if (auto* menus = service<MenuData>(*this)) change_scene(menus->game_scene);
}

// Gives 1 while the daily gift is still unbought and 0 once it is bought. Missing other data also
// gives 0.
int64_t App::daily_gift_status() const {
    OtherData* other = this->other_data();
    return other && !other->get_GiftDBInfo().puchased_dialy_gift ? 1 : 0;
}

// Counts one more gold challenge up to MAX_GOLD_CHALLENGE. At the limit it returns without
// counting or saving.
void App::start_gold_challenge() {
    auto* players = service<PlayerData>(*this);
    if (!players || players->getPlayer().gold_challenge >= MAX_GOLD_CHALLENGE) return;
    ++players->getPlayer().gold_challenge;
    players->save();
}

void App::report_game_start(int64_t zone_id, int64_t character_id, int64_t character_level) {
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->game_start(zone_id, character_id, character_level);
}

// A failed change is logged with its path and not passed on to the caller.
void App::change_scene(const std::string& path) {
    if (get_tree()->change_scene(path) != engine::Error::OK)
        engine_of(*this).log().error("app -> no scene at " + path);
}

}  // namespace game
