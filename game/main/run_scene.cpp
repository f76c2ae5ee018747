/*
 * Builds the node tree of a run's fighting scene and routes events between its parts. The
 * constructor creates the world, the timers and the interface, then the helpers for loot, wave
 * end, focus pausing and start choices, and connects the signals between them. After that the
 * class mostly reacts: the spawner's reports hook up units, whose deaths go to the loot and
 * wave-end helpers, while stat, gold and level changes refresh the player and the counters. Many
 * handlers depend on shared state: `_cleaning_up` separates the fight from its aftermath,
 * `in_game_complted` holds back per-frame work, and `_player` is a handle that can be empty and is
 * checked before use.
 */
#include "game/main/run_scene.h"

#include <memory>

#include "engine/core/timer.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/virtual_joystick.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/gradient_texture.h"
#include "engine/render/screen.h"
#include "engine/scene2d/sprite.h"
#include "engine/scene2d/tile_set.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/effects/effects_table.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/player/player_life_bar.h"
#include "game/global/entity_spawner.h"
#include "game/global/my_tile_map.h"
#include "game/global/my_tile_map_limits.h"
#include "game/main/focus_pause.h"
#include "game/main/my_camera.h"
#include "game/main/run_loot.h"
#include "game/main/start_choices.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/input_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/text.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"
#include "game/ui/hud/challenge_completed_ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/info_popup.h"
#include "game/ui/hud/invade_notify_ui.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "game/ui/hud/ui_things_to_process.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/menus/ingame/pause_menu.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/visual_effects/damage_vignette.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/visual_effects/screenshaker.h"
#include "game/weapons/weapon.h"
#include "game/zones/wave_manager.h"

namespace game {

namespace {

constexpr double FIVE_SECONDS = 5.0;
// Distance in screen pixels, since the pointer it places is positioned in screen coordinates.
constexpr int64_t MOUSE_DIST_FROM_PLAYER_MANUAL_AIM = 200;
// Manual aim with a gamepad: the stick counts as pushed beyond this length, and the pointer
// stands this far above the player's feet before it is pushed out along the stick.
constexpr double RJOY_PUSHED = 0.5;
constexpr double AIM_ABOVE_PLAYER = 32.0;

// The floor's sheets hold four variants side by side; the plain first one comes most often.
constexpr int FLOOR_SUBTILES[] = {6, 2, 1, 1};

// One tile split into square subtiles of TILE_SIZE. Priorities go to columns by position: column 0
// gets 6, column 1 gets 2, columns 2 and 3 get 1 each. A change in the number of variants on the
// sheet therefore needs a matching change in FLOOR_SUBTILES.
std::shared_ptr<engine::TileSet> floor_tiles() {
    auto tiles = std::make_shared<engine::TileSet>();
    tiles->create_tile(MyTileMap::FLOOR_TILE);
    const auto side = static_cast<double>(Utils::TILE_SIZE);
    tiles->autotile_set_subtile_size(MyTileMap::FLOOR_TILE, {side, side});
    int column = 0;
    for (int priority : FLOOR_SUBTILES)
        tiles->autotile_set_subtile_priority(MyTileMap::FLOOR_TILE, {column++, 0}, priority);
    return tiles;
}

std::shared_ptr<engine::TileSet> border_tiles() {
    auto tiles = std::make_shared<engine::TileSet>();
    tiles->create_tile(MyTileMapLimits::BORDER_TILE);
    return tiles;
}

}  // namespace

// Each node is owned by its parent in the tree, and the members set here are plain pointers to
// them, so they are good only as long as the node stays in the tree. Later steps use earlier
// pointers: the screenshaker hangs on the camera, the interface panels on the UI layer, and the
// connections at the end need both senders and receivers.
RunScene::RunScene() : engine::Node2D("Main") {
    auto* backdrop = add_child(std::make_unique<engine::CanvasLayer>("BackgroundLayer", -1));
    background_ = backdrop->add_new<engine::TextureRect>("Background");
    background_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background_->set_expand(true);
    background_->set_stretch_mode(engine::StretchMode::SCALE);
    background_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Both ends start with the same colour, so the backdrop is plain until the gradient is given
    // others. The pointer is kept beside the texture rect so that the gradient can be reached
    // later.
    background_gradient_ = engine::GradientTexture::make(BACKDROP_TOP, BACKDROP_TOP);
    background_->set_texture(background_gradient_);

    map_ = add_new<engine::Sprite>("Map");
    floor_ = add_new<MyTileMap>();
    floor_->set_tile_set(floor_tiles());
    limits_ = add_new<MyTileMapLimits>();
    limits_->set_tile_set(border_tiles());
    // Shifted one tile up and left, so the border map begins outside the floor's origin and has
    // room for an edge on those two sides.
    limits_->set_position({-Utils::TILE_SIZE, -Utils::TILE_SIZE});
    births_ = add_new<engine::Node2D>("Births");
    items_ = add_new<engine::Node2D>("Items");
    consumables_ = add_new<engine::Node2D>("Consumables");
    entities_ = add_new<engine::Node2D>("Entities");
    add_new<engine::Node2D>("Projectiles");  // the enemies' shots
    effects_manager_ = add_new<EffectsManager>();
    floating_text_manager_ = add_new<FloatingTextManager>();
    spawner_ = add_new<EntitySpawner>();
    wave_manager_ = add_new<WaveManager>();
    camera_ = add_new<MyCamera>();
    screenshaker_ = camera_->add_new<Screenshaker>();

    wave_timer_ = add_new<WaveTimer>();
    end_wave_timer_ = add_new<engine::Timer>("EndWaveTimer");
    end_wave_timer_->one_shot = true;
    end_wave_timer_->wait_time = WaveEnd::END_WAVE_DELAY;
    harvesting_timer_ = add_new<engine::Timer>("HarvestingTimer");
    harvesting_timer_->one_shot = true;
    harvesting_timer_->wait_time = HARVESTING_DELAY;
    // Unlike the two one-shot timers above, this one starts by itself.
    five_seconds_timer_ = add_new<engine::Timer>("FiveSecondsTimer");
    five_seconds_timer_->wait_time = FIVE_SECONDS;
    five_seconds_timer_->autostart = true;

    ui_ = add_child(std::make_unique<engine::CanvasLayer>("UI", 1));
    damage_vignette_ = ui_->add_new<DamageVignette>();
    hud_ = ui_->add_new<Hud>();
    joystick_control_ = ui_->add_new<JoystickControl>();
    dim_screen_ = ui_->add_new<UIDimScreen>();
    invade_notify_ui_ = ui_->add_new<InvadeNotifyUI>();
    invade_notify_ui_->set_anchors_and_offsets_preset(engine::LayoutPreset::HCENTER_WIDE);
    challenge_completed_ui_ = ui_->add_new<ChallengeCompletedUI>();
    challenge_completed_ui_->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_BOTTOM);
    info_popup_ = ui_->add_new<InfoPopup>();
    upgrades_ui_ = ui_->add_new<PanelUpgrade>();
    item_box_ui_ = ui_->add_new<NewItemBoxUI>();
    start_items_ui_ = ui_->add_new<PanelStartItems>();
    pause_menu_ = ui_->add_new<PauseMenu>();
    // The helpers receive a reference to this scene while its constructor is still running. They
    // come after the nodes so that the pointers to the world, timers and panels are already set.
    loot_ = add_child(std::make_unique<RunLoot>(*this));
    wave_end_ = add_child(std::make_unique<WaveEnd>(*this));
    focus_pause_ = add_child(std::make_unique<FocusPause>(*this));
    start_choices_ = add_child(std::make_unique<StartChoices>(*this));

    // The scene's own connections, there before set-up runs: the spawner reports the player
    // during set-up.
    wave_timer_->timeout.connect(wave_end_, &WaveEnd::_on_WaveTimer_timeout);
    end_wave_timer_->timeout.connect(wave_end_, &WaveEnd::_on_EndWaveTimer_timeout);
    harvesting_timer_->timeout.connect(wave_end_, &WaveEnd::_on_HarvestingTimer_timeout);
    five_seconds_timer_->timeout.connect(this, &RunScene::_on_FiveSecondsTimer_timeout);
    spawner_->player_spawned.connect(this, &RunScene::_on_EntitySpawner_player_spawned);
    spawner_->enemy_spawned.connect(this, &RunScene::_on_EntitySpawner_enemy_spawned);
    spawner_->neutral_spawned.connect(this, &RunScene::_on_EntitySpawner_neutral_spawned);
    // A second handler on the same signal: neutral units get their feedback from here, whereas
    // enemies get theirs inside the enemy handler.
    spawner_->neutral_spawned.connect(this, &RunScene::connect_neutral_feedback);
    hud_->bonus_gold->mouse_entered.connect(this, &RunScene::_on_UIBonusGold_mouse_entered);
    hud_->bonus_gold->mouse_exited.connect(this, &RunScene::_on_UIBonusGold_mouse_exited);
    hud_->pause_button->pressed.connect(this, &RunScene::_on_PauseButton_pressed);
    pause_menu_->unpaused.connect(this, &RunScene::_on_PauseMenu_unpaused);

    set_physics_process(true);
    set_process(true);
}

engine::VirtualJoystick* RunScene::joystick() const { return joystick_control_->joystick(); }

// Waves count from 1, so with 20 entries in the zone's wave data wave 20 is the last. The test is
// for equality: wave 21 would give false, and so does a missing service or unknown zone.
bool RunScene::is_last_wave() const {
    const auto* run = service<RunData>(*this);
    const auto* zones = service<ZoneService>(*this);
    const auto zone = zones && run ? zones->get_zone_data(run->current_zone) : nullptr;
    return zone && run->current_wave == static_cast<int64_t>(zone->waves_data.size());
}

// ---- the running wave ------------------------------------------------------------------------

void RunScene::_physics_process(double /*delta*/) {
    const auto* app = service<App>(*this);
    // Without an App service the game counts as not paused.
    if (!in_game_complted || (app && app->is_app_paused)) return;
    // Repeated each physics step because the collectors live in the world but stand under
    // interface counters, and the world point beneath a counter shifts as the camera moves.
    loot_->place_collectors();
    aim_with_right_stick();
}

// Turns the right stick into a mouse position, so that manual aim can follow the pointer for both
// mouse and gamepad. It leaves the pointer alone during clean-up, without a player, with manual
// aim off, or when no gamepad is in use.
void RunScene::aim_with_right_stick() {
    const auto* progress = service<ProgressData>(*this);
    const auto* input_service = service<InputService>(*this);
    Player* player = _player.get();
    if (_cleaning_up || !player || !progress || !input_service ||
        !progress->settings.get("manual_aim").to_bool() || !input_service->using_gamepad)
        return;
    engine::Input& input = engine_of(*this).input();
    // Normalizing drops how far the stick is pushed and keeps its direction. A reading of (0.3,
    // 0.4) becomes (0.6, 0.8), which puts the pointer 120 pixels right of and 160 below the point
    // above the player.
    const engine::Vector2 stick =
        input.get_vector("rjoy_left", "rjoy_right", "rjoy_up", "rjoy_down").normalized();
    const engine::Vector2 above_player =
        require<engine::Screen>().world_to_screen(player->get_global_position()) -
        engine::Vector2{0, AIM_ABOVE_PLAYER};
    // The last pushed direction is remembered, so letting go of the stick keeps the aim where it
    // was.
    if (stick.length() > RJOY_PUSHED) _last_rjoy_input = stick;
    input.warp_mouse(above_player +
                     _last_rjoy_input * static_cast<double>(MOUSE_DIST_FROM_PLAYER_MANUAL_AIM));
}

void RunScene::_process(double /*delta*/) {
    // Developer keys: "ui_y" held runs the clock out every frame, "ui_n" wins the run at once.
    engine::Input& input = engine_of(*this).input();
    if (input.is_action_pressed("ui_y")) {
        // Stopping the timer does not fire its signal, so the timeout is emitted by hand and the
        // connected handlers run as they would at the natural end. The stop keeps the clock from
        // also running out by itself.
        wave_timer_->stop();
        wave_timer_->timeout.emit();
    }
    if (input.is_action_just_pressed("ui_n") && in_game_complted && !_cleaning_up)
        wave_end_->win_now();
}

// Gives the new player to the parts that hold on to one: camera, run data, tutorials, temporary
// stats and floating texts. Apart from the camera, they get handles. Without run data the starting
// health and experience bar are left alone, but the rest is still connected.
void RunScene::_on_EntitySpawner_player_spawned(Player* player) {
    camera_->set_follow_target(player->get_remote_transform());
    camera_->set_global_position(player->get_global_position());
    _player = engine::Handle<Player>(player);
    auto* run = service<RunData>(*this);
    if (run) {
        set_starting_health(*player, *run);
        run->player = engine::Handle<engine::Node>(player);
        hud_->xp_bar->update_value(run->current_xp,
                                   static_cast<double>(run->get_next_level_xp_needed()));
    }
    connect_player(*player);
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->_player = engine::Handle<engine::Node>(player);
    if (auto* temp = service<TempStats>(*this)) temp->player = engine::Handle<engine::Node>(player);
    floating_text_manager_->player = engine::Handle<engine::Node2D>(player);
}

// Any spawned node gets the feedback connections; the death handler, elite warning and boss report
// need it to be an Enemy.
void RunScene::_on_EntitySpawner_enemy_spawned(engine::Node* enemy) {
    connect_enemy_feedback(enemy);
    auto* spawned = dynamic_cast<Enemy*>(enemy);
    if (!spawned) return;
    spawned->died.connect(this, &RunScene::_on_enemy_died);
    // A second elite while the warning blinks does not start it again.
    if (spawned->is_Elite && !invade_notify_ui_->is_visible()) invade_notify_ui_->play();
    if (spawned->is_boss) wave_end_->on_boss_born();
}

void RunScene::_on_EntitySpawner_neutral_spawned(engine::Node* neutral) {
    if (auto* unit = dynamic_cast<Unit*>(neutral))
        unit->died.connect(this, &RunScene::_on_neutral_died);
}

// The order matters for bosses. The fall is recorded first, then the kill's effects and loot are
// handled, and only then may the wave end, so the last boss still pays out before clean-up can
// start. Deaths during clean-up are ignored, so they bring no kills or loot.
void RunScene::_on_enemy_died(Entity* entity) {
    auto* enemy = dynamic_cast<Unit*>(entity);
    if (_cleaning_up || !enemy) return;
    const auto* as_enemy = dynamic_cast<const Enemy*>(enemy);
    const bool is_boss = as_enemy && as_enemy->is_boss;
    if (is_boss) wave_end_->on_boss_killed();
    loot_->on_enemy_killed(*enemy, is_boss);
    if (is_boss) wave_end_->end_wave_if_every_boss_fell();
}

// A neutral unit's death only drops loot; it does not go through the kill handling that enemies
// get.
void RunScene::_on_neutral_died(Entity* entity) {
    auto* neutral = dynamic_cast<Unit*>(entity);
    if (_cleaning_up || !neutral) return;
    loot_->spawn_loot(*neutral, EntityType::NEUTRAL);
}

// Recomputes what depends on the player's stats, starting with the stats themselves so that the
// later steps work from fresh values. Without a player, the linked stats, the cache and the
// structures are still refreshed.
void RunScene::reload_stats(bool forece_hp) {
    Player* player = _player.get();
    if (player) player->update_player_stats(forece_hp);
    if (auto* linked = service<LinkedStats>(*this)) linked->reset();
    // These numbers were computed from the old stats; emptying the cache makes the next kill that
    // needs them compute them again.
    loot_->_proj_on_death_stat_cache.clear();
    if (player) {
        for (const auto& weapon : player->current_weapons) {
            if (Weapon* w = weapon.get()) w->init_stats(false);
        }
    }
    reload_structures_when_burning();
}

void RunScene::on_stat_updated() { reload_stats(); }

// Gold counts in steps of 30, to avoid a full reload at each coin. With step 2 stored, 89 gold is
// still step 2 and returns early, while 90 is step 3 and reloads. Dropping back from 90 to 89
// reloads as well, because any change of step counts.
void RunScene::on_gold_changed(int64_t gold) {
    if (!_update_stats_on_gold_changed) return;
    const int64_t steps = gold / 30;
    if (steps == _last_gold_amount_used_to_reload_stats) return;
    reload_stats();
    _last_gold_amount_used_to_reload_stats = steps;
}

// Only hides the counter at zero; other values leave its visibility as it is.
void RunScene::on_bonus_gold_changed(int64_t value) {
    if (value == 0) hud_->bonus_gold->hide();
}

// Expects `current_level` to be raised already, since that number is announced, queued and shown.
// Each call queues one upgrade for the wave's end, so several levels in one wave give several
// choices.
void RunScene::on_levelled_up() {
    auto* run = service<RunData>(*this);
    if (!run) return;
    if (auto* sounds = service<SoundManager>(*this); sounds && level_up_sound)
        sounds->play(level_up_sound, 0.0, 0.0, true);
    const auto* catalogue = service<ItemService>(*this);
    // Without the item service the icon name is empty, but the upgrade is still announced and
    // queued.
    upgrade_to_process_added.emit(catalogue ? catalogue->upgrade_to_process_icon : "",
                                  run->current_level);
    wave_end_->_upgrades_to_process.push_back(run->current_level);
    set_level_label();
    // The maximum grows before the healing is announced, so the extra point of health arrives when
    // the higher limit is already recorded.
    run->add_stat("stat_max_hp", 1);
    run->healing_effect.emit(1);
}

// Passing false only lifts the disabling; nothing here makes the joystick visible again.
void RunScene::hide_joystick(bool hidden) {
    if (hidden) joystick_control_->force_hide();
    joystick_control_->set_joystick_disabled(hidden);
}

void RunScene::set_level_label() {
    if (const auto* run = service<RunData>(*this))
        hud_->level_label->set_text("LV." + std::to_string(run->current_level));
}

void RunScene::on_tick_started() {
    hud_->wave_timer_label->add_theme_color_override("font_color", engine::colors::RED);
}

// Holds the wave clock only; the scene's other timers are not touched here.
void RunScene::on_app_paused() { wave_timer_->paused = true; }

void RunScene::on_app_unpaused() { wave_timer_->paused = false; }

// The player can exist without being in the tree, so both are checked before its visuals are
// changed. The next two handlers do the same.
void RunScene::on_character_highlighting_changed(bool value) {
    if (Player* player = _player.get(); player && player->is_inside_tree())
        player->highlight(value);
}

void RunScene::on_weapon_highlighting_changed(bool value) {
    if (Player* player = _player.get(); player && player->is_inside_tree())
        player->update_weapon_highlighting(value);
}

void RunScene::on_hp_bar_on_character_changed(bool value) {
    Player* player = _player.get();
    if (!player || !player->is_inside_tree()) return;
    PlayerLifeBar* bar = player->life_bar();
    if (!value) {
        bar->hide();
        // Disconnected as well as hidden, so later health changes no longer reach the player's bar
        // handler.
        player->health_updated.disconnect(player, &Player::on_health_updated);
        return;
    }
    const int64_t health = player->current_stats.health;
    const int64_t max_health = player->max_stats.health;
    // Filled in at once, because the signal only reports later changes. The bar shows only for a
    // hurt player: 40 of 50 is visible, 50 of 50 is hidden.
    bar->update_value(health, max_health);
    bar->set_visible(health < max_health);
    // Guards against a second connection when the setting is switched on twice in a row.
    if (!player->health_updated.is_connected(player, &Player::on_health_updated))
        player->health_updated.connect(player, &Player::on_health_updated);
}

void RunScene::on_chal_popup() { _is_chal_ui_displayed = true; }

void RunScene::on_chal_popout() { _is_chal_ui_displayed = false; }

// Explanations appear only once clean-up has begun, so hovering during the fight shows nothing.
// Without the text service the untranslated key is shown.
void RunScene::on_ui_element_mouse_entered(engine::Control* ui_element, const std::string& text) {
    if (!_cleaning_up) return;
    const auto* texts = service<Text>(*this);
    info_popup_->display(ui_element, texts ? texts->tr(text) : text);
}

void RunScene::on_ui_element_mouse_exited(engine::Control* /*ui_element*/) { info_popup_->hide(); }

void RunScene::_on_UIBonusGold_mouse_entered() {
    const auto* run = service<RunData>(*this);
    const auto* texts = service<Text>(*this);
    if (!_cleaning_up || !run || !texts) return;
    info_popup_->display(hud_->bonus_gold,
                         texts->text("INFO_BONUS_GOLD", {std::to_string(run->bonus_gold)}));
}

void RunScene::_on_UIBonusGold_mouse_exited() { info_popup_->hide(); }

void RunScene::_on_PauseButton_pressed() { pause_menu_->pause(); }

// Returns the focus to the panel waiting underneath once the pause menu closes. Before the
// end-of-wave delay has run out there is no such panel to restore. If both panels are visible, the
// item box comes first.
void RunScene::_on_PauseMenu_unpaused() {
    if (!wave_end_->_end_wave_timer_timedout) return;
    if (item_box_ui_->is_visible()) {
        item_box_ui_->focus();
    } else if (upgrades_ui_->is_visible()) {
        upgrades_ui_->focus();
    }
}

// Each tick adds every stacking entry's value again, so an entry worth 2 has added 6 after three
// ticks. Ticks that fall while the end-of-wave delay is counting down add nothing.
void RunScene::_on_FiveSecondsTimer_timeout() {
    const auto* run = service<RunData>(*this);
    auto* temp = service<TempStats>(*this);
    if (!run || !temp || !end_wave_timer_->is_stopped()) return;
    for (const StatEntry& entry : rule_entries(run->effects, rules::TEMP_STATS_STACKING))
        temp->add_stat(entry.stat, entry.value);
}

}  // namespace game
