// The run scene's set-up, when it enters the tree, in its steps' order.
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/render/gradient_texture.h"
#include "engine/scene2d/sprite.h"
#include "engine/scene2d/tile_set.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/effects/effects_table.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/global/my_tile_map.h"
#include "game/global/my_tile_map_limits.h"
#include "game/main/focus_pause.h"
#include "game/main/run_loot.h"
#include "game/main/run_scene.h"
#include "game/main/start_choices.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/input_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"
#include "game/ui/hud/challenge_completed_ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "game/ui/hud/ui_things_to_process.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/menus/ingame/menu_options.h"
#include "game/ui/menus/ingame/pause_menu.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/zones/wave_manager.h"

namespace game {

namespace {

// Paid a single time, by pay_first_run_reward.
constexpr int64_t FIRST_RUN_DIAMONDS = 100;
// The ground picture of a zone (this folder, its row's `map_name`, ".svg"), and the tile of its
// border in the sub-folder "borders".
constexpr const char* MAP_FOLDER = "res://resources/maps/";

std::string map_picture_path(const std::string& map_name) { return MAP_FOLDER + map_name + ".svg"; }

std::string map_border_path(const std::string& map_name) {
    return MAP_FOLDER + std::string("borders/") + map_name + ".svg";
}

}  // namespace

// The scene is loaded afresh for every wave, so all of this runs once per wave, not once per run.
// The steps lean on each other: the pictures come before the arena that scales them, the arena
// before the spawner and the camera that read its bounds, and the listeners before the steps that
// may raise their signals. Keep the order when adding a step.
void RunScene::_ready() {
    engine::ResourceLoader& resources = engine_of(*this).resources();
    level_up_sound = resources.load_as<engine::AudioStream>(shipped_sounds::LEVEL_UP);
    wave_end_->load_wave_end_sounds();
    wave_timer_->tick_sounds = {resources.load_as<engine::AudioStream>(shipped_sounds::WAVE_TICK)};
    loot_->load_loot_resources();

    auto* app = service<App>(*this);
    auto* run = service<RunData>(*this);
    // Points into the service's own record, which the scene does not own. It stays null without
    // the service, so readers check it first.
    if (const auto* players = service<PlayerData>(*this)) player_data = &players->getPlayer();
    in_game_complted = false;
    reset_revives_at_run_start();
    pay_first_run_reward();
    if (auto* ui = service<UI>(*this)) {
        // The cast also covers the case where no fade cover is up: then there is nothing to play.
        if (auto* cover = dynamic_cast<FadeCover*>(ui->get_ui(FadeCover::PANEL_NAME)))
            cover->play_anim_out();
    }
    in_game_complted = true;
    challenge_completed_ui_->started.connect(this, &RunScene::on_chal_popup);
    challenge_completed_ui_->finished.connect(this, &RunScene::on_chal_popout);

    apply_background();
    if (auto* temp = service<TempStats>(*this)) {
        // Reset before the scene listens, so that clearing last wave's temporary stats does not
        // call on_stat_updated while the arena and the spawner are not set up yet.
        temp->reset();
        temp->temp_stat_updated.connect(this,
                                        [this](const std::string&, int64_t) { on_stat_updated(); });
    }
    if (run) {
        // Three sources, the temporary stats and the run's added and removed ones, end in the same
        // handler. It needs neither the name nor the amount, so the lambdas drop them.
        run->stat_added.connect(this, [this](const std::string&, int64_t) { on_stat_updated(); });
        run->stat_removed.connect(this, [this](const std::string&, int64_t) { on_stat_updated(); });
    }
    // Must come before build_arena, which stretches the ground picture to the arena by the size of
    // its texture. Loaded later, the picture would keep its old scale.
    load_zone_pictures();
    loot_->create_collectors();
    build_arena();
    const auto* zones = service<ZoneService>(*this);
    spawner_->player_scene = engine_of(*this).scenes().load(Player::SCENE);
    // Reads what build_arena has just left behind: the far corner published in the zone service
    // and the wave's record. Called earlier, it would get the bounds of another arena and no wave.
    spawner_->init(entities_, births_, zones->current_zone_min_position,
                   zones->current_zone_max_position, wave_data_, wave_timer_);
    write_wave_title();
    start_wave_clock();
    // The spawner listens before the manager is set up, so a group that falls due at once is not
    // missed.
    wave_manager_->group_spawn_timing_reached.connect(
        spawner_, &EntitySpawner::on_group_spawn_timing_reached);
    wave_manager_->init(wave_timer_, wave_data_, service<RunData>(*this));
    connect_run_signals();

    map_->set_position((zones->current_zone_max_position - zones->current_zone_min_position) / 2);
    // Needs the camera area published by build_arena, as the limits or the fixed axes are worked
    // out from it.
    init_camera();
    set_level_label();
    // Cleared before open_start_choices, because a choice dims the screen for itself and clearing
    // it later would undo that.
    dim_screen_->set_opacity(0);
    // Comes after connect_run_signals, so that the gold counter is already listening when the gain
    // is added.
    apply_start_of_wave_gold();
    if (run) {
        // A stat that scales with "materials" changes whenever the gold does. One such link is
        // enough to set the flag, and without any the stats need not follow each pickup.
        for (const StatLinkEntry& link : rule_entries(run->effects, rules::STAT_LINKS)) {
            if (link.scaled_stat == "materials") _update_stats_on_gold_changed = true;
        }
    }
    auto* progress = service<ProgressData>(*this);
    // Manual aim needs a pointer the player can see, so the cursor is refreshed and the input
    // service is told not to hide it.
    if (progress && progress->settings.get("manual_aim").to_bool()) {
        progress->update_mouse_cursor();
        if (auto* input = service<InputService>(*this)) input->hide_mouse = false;
    }
    MenuOptions* options = pause_menu_->menu_options;
    options->character_highlighting_changed.connect(this,
                                                    &RunScene::on_character_highlighting_changed);
    options->weapon_highlighting_changed.connect(this, &RunScene::on_weapon_highlighting_changed);
    options->hp_bar_on_character_changed.connect(this, &RunScene::on_hp_bar_on_character_changed);
    get_tree()->focus_lost.connect(focus_pause_, &FocusPause::_on_focus_lost);
    get_tree()->focus_gained.connect(focus_pause_, &FocusPause::_on_focus_gained);
    if (app) {
        // Connected before the start choices open, so that a pause they take already reaches the
        // scene's handlers.
        app->paused.connect(this, &RunScene::on_app_paused);
        app->unpaused.connect(this, &RunScene::on_app_unpaused);
    }
    start_choices_->open_start_choices();
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->show_panel_by_control(nullptr, TutorialManager::OPER_MOVEMENT);
    count_wave_start();
    unlock_first_modules();
    const auto* tutorials = service<TutorialManager>(*this);
    // The button stays hidden until the SHOP_BUY tutorial is complete, and also when there is no
    // tutorial service to ask.
    hud_->pause_button->set_visible(tutorials &&
                                    tutorials->is_complete_tutorial(TutorialManager::SHOP_BUY));
    // Whatever soft pause another screen left on is lifted unless a start choice holds the
    // wave; a wave held by a pause nobody lifts would never start.
    if (app && !start_choices_->opened()) app->unpause();
    // Comes after the unpause above, which would otherwise lift a pause taken for the offer. It is
    // made in wave 2 only, and only to a player whose game_end_count is above zero.
    if (run && run->current_wave == 2 && player_data && player_data->game_end_count > 0)
        start_choices_->offer_wave_two_weapon();
}

// A run resumed from a saved state keeps its count even in wave 1, since it is the same run going
// on.
void RunScene::reset_revives_at_run_start() {
    // Every road into a run passes its first wave, a restart included: revives taken in a run
    // left without dying never carry into the next.
    const auto* run = service<RunData>(*this);
    auto* counters = service<CustomData>(*this);
    if (run && counters && run->current_wave == 1 && !run->resumed_from_state)
        counters->revives_count.set_value(0);
}

// Called at every wave, but start_reward_gained lets it pay only once: the mark is set to 1 right
// after the diamonds are added. With either service absent nothing is paid and nothing is marked,
// so a later wave can still pay.
void RunScene::pay_first_run_reward() {
    auto* counters = service<CustomData>(*this);
    auto* currencies = service<Currencies>(*this);
    if (!counters || !currencies || counters->start_reward_gained.value == 1) return;
    currencies->add_diamond(FIRST_RUN_DIAMONDS, false);
    counters->start_reward_gained.set_value(1);
}

// The gradient depends on the run alone and is set even when the run has no background record. The
// floor's tile and the outline's colour need that record, and an empty tiles_sprite leaves the
// tile set's own picture in place.
void RunScene::apply_background() {
    const auto* run = service<RunData>(*this);
    if (!run) return;
    background_gradient_->set_colors(BACKDROP_TOP, run->get_background_gradient_color());
    const auto background = run->get_background();
    if (!background) return;
    if (!background->tiles_sprite.empty()) {
        floor_->get_tile_set()->tile_set_texture(
            MyTileMap::FLOOR_TILE, engine_of(*this).textures().load(background->tiles_sprite));
    }
    floor_->outline()->set_modulate(background->outline_color);
}

// Without a row for the zone, neither the ground nor the border is touched. A missing ground
// picture is only logged, and the border is still loaded. build_arena copes with a map that has no
// texture by leaving its scale alone.
void RunScene::load_zone_pictures() {
    const auto* zones = service<ZoneProgress>(*this);
    const GameDRGameZone* row = zones ? zones->get_current_zone_config() : nullptr;
    engine::Engine& eng = engine_of(*this);
    if (!row) {
        eng.log().error("run: the selected zone has no row; the arena has no ground picture");
        return;
    }
    const std::string name = row->map_name;
    const std::string picture = map_picture_path(name);
    if (eng.resources().exists(picture)) {
        map_->set_texture(eng.textures().load(picture));
    } else {
        eng.log().error("run: no ground picture " + picture);
    }
    const std::string border = map_border_path(name);
    limits_->get_tile_set()->tile_set_texture(MyTileMapLimits::BORDER_TILE,
                                              eng.textures().load(border));
}

// The last wave is ended by its bosses, not by its clock, so it gets a title without a number and
// no countdown. Other waves show their place among the zone's waves, such as "WAVE 3/20". The
// arena must be built first, as the total is counted from its copy of the waves.
void RunScene::write_wave_title() {
    const auto* run = service<RunData>(*this);
    const auto* text = service<Text>(*this);
    if (!run || !text) return;
    if (is_last_wave()) {
        hud_->current_wave_label->set_text(text->tr("BOSS_WAVE"));
        hud_->wave_timer_label->hide();
        return;
    }
    const size_t waves = arena_->waves_data.size();
    hud_->current_wave_label->set_text(
        text->text("WAVE " + std::to_string(run->current_wave) + "/" + std::to_string(waves)));
    hud_->wave_timer_label->show();
}

void RunScene::start_wave_clock() {
    const auto* debug = service<DebugService>(*this);
    // The developer switch cuts the wave to 1, whatever its record says.
    const double duration = debug && debug->instant_waves ? 1.0 : wave_data_->wave_duration;
    wave_timer_->start(duration);
    // The label gets its clock before update_text, so the first text is already worked out from
    // this wave's time. The clock runs in the last wave too, only its label is hidden.
    hud_->wave_timer_label->wave_timer = engine::Handle<engine::Timer>(wave_timer_);
    hud_->wave_timer_label->update_text();
    wave_timer_->tick_started.connect(this, &RunScene::on_tick_started);
}

// The answers of the upgrade and item box panels go to WaveEnd, while the run's numbers go to the
// HUD and to the scene. The panel connections come first and do not need the run, so they are made
// even when there is none.
void RunScene::connect_run_signals() {
    upgrades_ui_->upgrade_selected.connect(wave_end_, &WaveEnd::on_upgrade_selected);
    upgrades_ui_->upgrade_selected_all.connect(wave_end_, &WaveEnd::on_upgrade_selected_all);
    item_box_ui_->item_take_button_pressed.connect(wave_end_,
                                                   &WaveEnd::on_item_box_take_button_pressed);
    item_box_ui_->item_discard_button_pressed.connect(wave_end_,
                                                      &WaveEnd::on_item_box_discard_button_pressed);
    item_box_ui_->item_ad_discard_button_pressed.connect(
        wave_end_, &WaveEnd::on_item_box_ad_discard_button_pressed);
    loot_->consumable_to_process_added.connect(hud_->consumables,
                                               &UIConsumableToProcessList::add_element);
    upgrade_to_process_added.connect(hud_->upgrades, &UIUpgradeToProcessList::add_element);
    // Both lists share the hover signals of their base class, so one loop connects them. The casts
    // are needed because the two pointers have different types.
    for (UIElementsList* list : {static_cast<UIElementsList*>(hud_->upgrades),
                                 static_cast<UIElementsList*>(hud_->consumables)}) {
        list->ui_element_mouse_entered.connect(this, &RunScene::on_ui_element_mouse_entered);
        list->ui_element_mouse_exited.connect(this, &RunScene::on_ui_element_mouse_exited);
    }
    auto* run = service<RunData>(*this);
    if (!run) return;
    // A level gained has two listeners: the scene for its consequences and the floating texts for
    // the message.
    run->levelled_up.connect(this, &RunScene::on_levelled_up);
    run->levelled_up.connect(floating_text_manager_, &FloatingTextManager::on_levelled_up);
    run->xp_added.connect(this, [this](double current, int64_t needed) {
        hud_->xp_bar->update_value(current, static_cast<double>(needed));
    });
    run->gold_changed.connect(hud_->gold, &UIGold::on_gold_changed);
    run->gold_changed.connect(this, &RunScene::on_gold_changed);
    run->gold_coin_changed.connect(hud_->gold_coin, &UIGoldCoin::on_gold_coin_changed);
    run->bonus_gold_changed.connect(hud_->bonus_gold, &UIBonusold::update_value);
    run->bonus_gold_changed.connect(this, &RunScene::on_bonus_gold_changed);
    // The counters show what the run holds from the start, not only from its next change.
    hud_->gold->on_gold_changed(run->gold);
    hud_->gold_coin->on_gold_coin_changed(run->gold_coin_drop);
    hud_->bonus_gold->update_value(run->bonus_gold);
    // The scene's own handler is called by hand as well, so that it starts from the same amount as
    // the counter.
    on_bonus_gold_changed(run->bonus_gold);
}

// The gain is a share of the gold held now, with the fraction cut off: 37 gold at 10 percent adds
// 3. At 0 percent it leaves before add_gold.
void RunScene::apply_start_of_wave_gold() {
    auto* run = service<RunData>(*this);
    if (!run) return;
    const double pct = rule_number(run->effects, rules::GAIN_PCT_GOLD_START_WAVE);
    if (pct == 0) return;
    run->add_gold(static_cast<int64_t>(static_cast<double>(run->gold) * pct / 100));
}

// Called from each wave's set-up, so the events count waves started, not runs. A gold challenge is
// reported both as a challenge and as a daily task, an ordinary wave only as a daily task.
void RunScene::count_wave_start() {
    const auto* run = service<RunData>(*this);
    auto* challenges = service<ChallengeManager>(*this);
    if (!run || !challenges) return;
    if (run->is_gold_challenge) {
        challenges->trigger_challenge_event("PLAY_CHALLENGE", 1);
        challenges->trigger_task_daily_event("PLAY_CHALLENGE", 1);
    } else {
        challenges->trigger_task_daily_event("PLAY_COUNT", 1);
    }
}

// Repeated at every wave with no check of what is already open, so both calls have to stand being
// made again for the same module.
void RunScene::unlock_first_modules() {
    auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials) return;
    tutorials->complete_moduel_tutorial(TutorialManager::START_GAME);
    for (int64_t module : {TutorialManager::CHARACTER, TutorialManager::CHARACTER_MODULE_UNLOCK,
                           TutorialManager::EVOLUATION, TutorialManager::EVOLUATION2})
        tutorials->set_module_unlock(module);
}

}  // namespace game
