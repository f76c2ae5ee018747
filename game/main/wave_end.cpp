/*
 * Ends a wave and, after the last wave's bosses or the player's death, the run. The clock and the
 * bosses' falls lead into do_WaveTimer_timeout, a death into _on_player_died; both clear the room
 * through clean_up_room and start the scene's end-of-wave timer. When that runs out,
 * _on_EndWaveTimer_timeout either starts the coroutine hand_over, which waits on one panel after
 * another before it changes to the next scene, or goes to the end-of-run scene. The flags
 * _is_run_lost, _is_all_boss_died and wave_ended_ and the scene's _cleaning_up choose the route
 * and keep the wave-end routine from running twice.
 */
#include "game/main/wave_end.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/effects/convert_stat_effect.h"
#include "game/effects/effects_table.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/main/run_loot.h"
#include "game/main/run_scene.h"
#include "game/main/wave_timer.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/input_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/hud/challenge_completed_ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_counters.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/hud/ui_things_to_process.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/hud/wave_cleared_label.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "game/zones/wave_manager.h"

namespace game {

namespace {
// The music fades to this level, over HAND_OVER_MUSIC_FADE, once the materials offer is behind the
// player.
constexpr double HAND_OVER_MUSIC_DB = -8.0;
constexpr double HAND_OVER_MUSIC_FADE = 1.0;
constexpr double LOST_MUSIC_DB = -20.0;
// The run's end sounds, won or lost, play this much quieter.
constexpr double RUN_END_SOUND_DB = -5.0;
// As a conversion's key or target this name means the run's gold, which is kept apart from the
// stats.
constexpr const char* MATERIALS = "materials";
// The layer as a mask with that single bit set, ready for set_collision_layer.
constexpr int64_t LEFTOVER_LAYER = int64_t{1} << Item::LEFTOVER_LAYER_BIT;
// The wave clock, cut by a boss kill, runs out this much later.
constexpr double BOSS_KILL_CLOCK = 0.1;
}  // namespace

// The scene is kept by reference, so it must outlive this node.
WaveEnd::WaveEnd(RunScene& scene) : engine::Node("WaveEnd"), scene_(scene) {}

// Assigns the lists instead of appending, so a second call adds no duplicates. Each gets one
// stream here, though the code that plays them picks at random from any number.
void WaveEnd::load_wave_end_sounds() {
    engine::ResourceLoader& resources = engine_of(*this).resources();
    end_wave_sounds = {resources.load_as<engine::AudioStream>(shipped_sounds::END_WAVE)};
    run_won_sounds = {resources.load_as<engine::AudioStream>(shipped_sounds::RUN_WON)};
    run_lost_sounds = {resources.load_as<engine::AudioStream>(shipped_sounds::RUN_LOST)};
}

// ---- bosses ------------------------------------------------------------------------------------

void WaveEnd::on_boss_killed() {
    // Two counts are kept: this one takes in each fall and is compared with the births in
    // end_wave_if_every_boss_fell, the other moves only under the double boss rule.
    ++_all_bosssed_killed_this_wave;
    const auto* run = service<RunData>(*this);
    const bool double_boss = run && rule_number(run->effects, rules::DOUBLE_BOSS) != 0;
    if (double_boss) ++_nb_bosses_killed_this_wave;
    // With the rule, the first fall brings the second count to 1 and returns here; the next brings
    // it to 2 and cuts the clock. Without the rule the count is not looked at and the first fall
    // cuts it.
    if (_nb_bosses_killed_this_wave < 2 && double_boss) return;
    // On the last wave its clock ends nothing; before it, the wave-end routine runs only once.
    WaveTimer* clock = scene_.wave_timer();
    // Set before start(), which counts down from wait_time.
    clock->wait_time = BOSS_KILL_CLOCK;
    clock->start();
}

void WaveEnd::end_wave_if_every_boss_fell() {
    // A wave without bosses must be ruled out by itself: 0 fallen of 0 born would otherwise pass
    // as all fallen. The count of falls comes from on_boss_killed, so that has to run first for
    // the same boss.
    if (_is_run_lost || _nb_bosses_borned_this_wave == 0 ||
        _all_bosssed_killed_this_wave < _nb_bosses_borned_this_wave)
        return;
    // A boss group before the last wave ends its wave as its clock would: the run goes on.
    if (scene_.is_last_wave()) _is_all_boss_died = true;
    // Called past _on_WaveTimer_timeout, which would turn the last wave away. The flag above must
    // be set by now, since clean_up_room hands it to the wave-cleared label and is_run_won reads
    // it after the delay.
    do_WaveTimer_timeout();
}

// ---- the wave's end ----------------------------------------------------------------------------

void WaveEnd::win_now() {
    // Marks the wave as ended so that a clock still running cannot start the wave-end routine as
    // well. The end-of-wave timer is not used: win_run follows in the same call.
    wave_ended_ = true;
    _is_all_boss_died = true;
    clean_up_room(true, false);
    win_run();
}

void WaveEnd::_on_WaveTimer_timeout() {
    // The last wave ends with its bosses, not with its clock.
    if (scene_.is_last_wave()) return;
    do_WaveTimer_timeout();
}

void WaveEnd::do_WaveTimer_timeout() {
    // The clock, the last boss and a developer key can each arrive here, even in the same wave;
    // the first one wins. The second test covers a room already cleared by the player's death.
    if (wave_ended_ || scene_._cleaning_up) return;
    wave_ended_ = true;
    const bool last_wave = scene_.is_last_wave();
    auto* progress = service<ProgressData>(*this);
    auto* run = service<RunData>(*this);
    if (progress) progress->update_mouse_cursor(true);
    // Comes before clean_up_room, which saves the progress, so the save already holds the reset
    // state.
    if (progress && last_wave && !_is_run_lost) progress->reset_run_state();
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_task_daily_event("WAVE", 1);
    if (run) {
        // Flat gains first, then conversions, then the harvest: each step works with the stats the
        // one before has left.
        add_stats_end_of_wave(*run);
        convert_stats_end_of_wave(*run);
    }
    // Must precede clean_up_room, because the harvest counts the enemies still alive in the
    // spawner.
    manage_harvesting();
    clean_up_room(last_wave, false);
    if (last_wave) {
        // The won delay has to be in place before the timer starts below.
        scene_.end_wave_timer()->wait_time = WON_END_WAVE_DELAY;
        scene_.dim_screen()->dim();
        play_one_of(run_won_sounds, RUN_END_SOUND_DB);
    }
    scene_.end_wave_timer()->start();
    if (auto* temp = service<TempStats>(*this)) temp->reset();
    if (auto* input = service<InputService>(*this)) input->hide_mouse = true;
}

void WaveEnd::add_stats_end_of_wave(RunData& run) {
    for (const StatEntry& entry : rule_entries(run.effects, rules::STATS_END_OF_WAVE))
        run.add_stat(entry.stat, entry.value);
}

// Turns part of a stat, or of the gold, into another in whole chunks. With 55 held, 50 percent
// convertible and a chunk of 10, 55 * 50 / 100 / 10 gives 2.75, so 2 chunks: 20 are taken and
// twice to_value is added. The other 35 stay.
void WaveEnd::convert_stats_end_of_wave(RunData& run) {
    // Taken as it stands: the stats changed below may change the list.
    const engine::Array conversions =
        run.effects.get(rules::CONVERT_STATS_END_OF_WAVE.key).as_array();
    for (const engine::Variant& entry : conversions) {
        const auto conversion = entry.as<ConvertStatEffect>();
        // Skips entries of another kind, and chunk sizes of 0 or less, which would make the
        // division below meaningless.
        if (!conversion || conversion->value <= 0) continue;
        const bool from_gold = conversion->key == MATERIALS;
        // Read anew for each entry, so a later conversion sees what the earlier ones took and
        // added.
        const int64_t held = from_gold ? run.gold : engine::to_whole(run.get_stat(conversion->key));
        // A negative stat would give negative chunks and run the conversion backwards; the lower
        // bound of 0 stops that.
        const int64_t chunks = std::max<int64_t>(
            0,
            static_cast<int64_t>(std::floor(static_cast<double>(held) * conversion->pct_converted /
                                            100 / static_cast<double>(conversion->value))));
        if (chunks == 0) continue;
        if (from_gold) {
            run.remove_gold(chunks * conversion->value);
        } else {
            run.remove_stat(conversion->key, chunks * conversion->value);
        }
        if (conversion->to_stat == MATERIALS) {
            run.add_gold(chunks * conversion->to_value);
        } else {
            run.add_stat(conversion->to_stat, chunks * conversion->to_value);
        }
    }
}

// Pays the harvesting stat plus a bonus for enemies left alive, the same amount as gold and as
// experience. With harvesting 8, 30 enemies spared and a pacifist value of 50, the bonus is 30 *
// 50 / 100 = 15 and the harvest 23.
void WaveEnd::manage_harvesting() {
    auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    const double harvesting = utils->get_stat("stat_harvesting");
    const double pacifist = rule_number(run->effects, rules::PACIFIST);
    // With neither source there is no payment, no floating text and no growth.
    if (harvesting == 0 && pacifist == 0) return;
    // Handles whose enemy is gone give null and are not counted.
    const auto living = static_cast<int64_t>(
        std::count_if(scene_.spawner()->enemies.begin(), scene_.spawner()->enemies.end(),
                      [](const engine::Handle<Unit>& enemy) { return enemy.get() != nullptr; }));
    // Enemies taken out for performance were not killed by the player, so they count as spared.
    const int64_t spared = living + scene_.spawner()->enemies_removed_for_perf;
    const int64_t bonus = engine::round_to_whole(static_cast<double>(spared) * pacifist / 100);
    // A negative harvest takes gold away; the run's gold and experience stop at 0.
    const int64_t harvest = engine::to_whole(harvesting) + bonus;
    run->add_gold(harvest);
    run->add_xp(harvest);
    scene_.floating_text_manager()->on_harvested(harvest);
    // The payment above used the stat as it was; the growth comes when this timer runs out. A
    // harvest made of the pacifist bonus alone does not grow the stat.
    if (harvesting > 0) scene_.harvesting_timer()->start();
}

// Plays one stream at random. An empty list returns before the pick, which needs at least one
// entry, and a null stream is passed over in silence.
void WaveEnd::play_one_of(const std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                          double volume_db) {
    auto* player = service<SoundManager>(*this);
    if (!player || sounds.empty()) return;
    const size_t pick = engine_of(*this).rng().pick_index(sounds.size());
    if (sounds[pick]) player->play(sounds[pick], volume_db, 0.0, true);
}

// Shared by all endings: the ordinary wave, the won run and the lost one. It records, saves, then
// clears; it neither starts the end-of-wave timer nor changes the scene, which is left to the
// callers.
void WaveEnd::clean_up_room(bool is_last_wave, bool is_run_lost) {
    auto* run = service<RunData>(*this);
    auto* progress = service<ProgressData>(*this);
    if (is_run_lost) {
        scene_.hud()->wave_timer_label->is_run_lost = true;
        // Both clocks are halted by hand, since a death comes before the wave clock has run out
        // and its ticking child would otherwise go on.
        scene_.wave_timer()->stop();
        scene_.wave_timer()->tick_timer->stop();
        scene_.end_wave_timer()->wait_time = LOST_END_WAVE_DELAY;
        play_one_of(run_lost_sounds, RUN_END_SOUND_DB);
        scene_.dim_screen()->dim();
        if (auto* music = service<MusicManager>(*this)) music->tween(LOST_MUSIC_DB);
    } else if (!is_last_wave && run && run->is_endless_run) {
        // Done before the save below, so the record is written with it. Lost waves and last waves
        // do not reach this.
        record_endless_wave(*run);
    }
    if (progress) progress->save();
    if (auto* sounds = service<SoundManager>(*this); sounds && !end_wave_sounds.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(end_wave_sounds.size());
        if (end_wave_sounds[pick]) sounds->play(end_wave_sounds[pick]);
    }
    // From here on do_WaveTimer_timeout and _on_player_died return at once, so a death while the
    // room is being cleared cannot turn a finished wave into a lost run.
    scene_._cleaning_up = true;
    scene_.effects_manager()->clean_up_room();
    scene_.floating_text_manager()->clean_up_room();
    gather_leftovers();
    scene_.spawner()->clean_up_room();
    scene_.wave_manager()->clean_up_room();
    // The player is held by a handle and may already be gone.
    if (Player* player = scene_._player.get()) player->clean_up();
    // Bosses felled before the last wave end their wave only; the run goes on.
    scene_.hud()->wave_cleared_label->start(_is_all_boss_died && is_last_wave, is_run_lost);
}

// Changes the record in memory; the caller saves it afterwards.
void WaveEnd::record_endless_wave(RunData& run) {
    auto* progress = service<ProgressData>(*this);
    if (!progress || !run.current_character) return;
    const auto zone =
        progress->get_character_difficulty_info(run.current_character->my_id, run.current_zone);
    if (!zone) {
        engine_of(*this).log().error("run: no difficulty record of " +
                                     run.current_character->my_id + " in zone " +
                                     std::to_string(run.current_zone) + "; the wave is not kept");
        return;
    }
    const engine::Dictionary& scaling = run.current_run_accessibility_settings;
    DifficultyScore reached;
    reached.difficulty_value = run.get_current_difficulty();
    reached.wave_number = run.current_wave;
    // A scaling that was not set counts as 1.0, that is, unchanged.
    reached.enemy_health = scaling.get("health", 1.0).to_real();
    reached.enemy_damage = scaling.get("damage", 1.0).to_real();
    reached.enemy_speed = scaling.get("speed", 1.0).to_real();
    zone->max_endless_wave_beaten.set_info(reached, true, true, progress->score_rules());
}

void WaveEnd::gather_leftovers() {
    const RunLoot& loot = *scene_.loot();
    // Gold left lying becomes the next wave's bonus gold at its collector; coins still count as
    // coins at theirs; item boxes come to the player, who queues them.
    if (!loot._golds.empty()) {
        // Shown for gold alone; coins and boxes do not touch the bonus display.
        scene_.hud()->bonus_gold->show();
        if (Player* player = scene_._player.get()) player->disable_gold_pickup();
    }
    const auto send = [](Item& pickup, const engine::Handle<engine::Node2D>& target) {
        // Replaces the whole layer mask, so areas that watch the usual pickup layer no longer find
        // the item on its way to the collector.
        pickup.set_collision_layer(LEFTOVER_LAYER);
        pickup.attract_to(target.get());
    };
    for (const auto& gold : loot._golds) {
        if (Gold* g = gold.get()) send(*g, loot._gold_bag);
    }
    for (const auto& coin : loot._gold_coins) {
        if (GoldCoin* c = coin.get()) send(*c, loot._gold_coin_bag);
    }
    for (const auto& consumable : loot._consumables) {
        // Boxes keep their layer, unlike gold and coins, because the player is the one meant to
        // pick them up. Consumables without the end-of-wave flag stay where they are.
        Consumable* box = consumable.get();
        if (box && box->consumable_data && box->consumable_data->to_be_processed_at_end_of_wave)
            box->attract_to(scene_._player.get());
    }
}

void WaveEnd::_on_EndWaveTimer_timeout() {
    const bool won = is_run_won();
    // A last wave neither lost nor won, as when the routine was called with bosses still standing,
    // goes no further.
    if (scene_.is_last_wave() && !_is_run_lost && !won) return;
    _end_wave_timer_timedout = true;
    scene_.dim_screen()->dim();
    Hud& hud = *scene_.hud();
    hud.upgrades->set_modulate(engine::colors::WHITE);
    hud.consumables->set_modulate(engine::colors::WHITE);
    hud.wave_cleared_label->hide();
    hud.wave_timer_label->hide();
    auto* run = service<RunData>(*this);
    if (run) run->add_lifetime(static_cast<int64_t>(scene_.wave_data()->wave_duration));
    if (!_is_run_lost && !won) {
        // hand_over is a coroutine: it runs on over many frames after this handler has returned.
        start(hand_over());
        return;
    }
    if (auto* progress = service<ProgressData>(*this); progress && run)
        progress->add_end_game_times(static_cast<double>(run->get_current_difficulty()));
    if (won) {
        win_run();
        return;
    }
    if (run) run->run_won = false;
    const auto* zones = service<ZoneProgress>(*this);
    if (auto* packs = service<DangerPackManager>(*this); packs && zones)
        packs->danger_lost(zones->get_current_zone_id());
    change_to_end_of_run();
}

// A death counts once, and not at all after the room has begun to clear.
void WaveEnd::_on_player_died(Entity* /*player*/) {
    if (_is_run_lost || scene_._cleaning_up) return;
    _is_run_lost = true;
    // The last-wave argument is false whichever wave it is: the lost branch does not look at it,
    // and the label is then not started as a victory.
    clean_up_room(false, true);
    scene_.end_wave_timer()->start(LOST_END_WAVE_DELAY);
    // A lost run cannot be resumed.
    if (auto* progress = service<ProgressData>(*this)) progress->reset_run_state();
}

bool WaveEnd::is_run_won() const {
    // The boss flag alone is not enough, since win_now sets it on whatever wave it is called.
    return _is_all_boss_died && !_is_run_lost && scene_.is_last_wave();
}

// Reached after the won delay or directly from win_now. Each service is optional, and without the
// zone service the zone counts as 0.
void WaveEnd::win_run() {
    auto* run = service<RunData>(*this);
    auto* zones = service<ZoneProgress>(*this);
    if (run) run->run_won = true;
    const int64_t zone_id = zones ? zones->get_current_zone_id() : 0;
    auto* packs = service<DangerPackManager>(*this);
    if (packs) packs->danger_won(zone_id);
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_challenge_event("CHARACTER_PASS_DIFFICULTY", 1);
    if (auto* seven_days = service<SevenDayManager>(*this))
        seven_days->trigger_task_event2("CHARACTER_PASS_DIFFICULTY", zone_id);
    if (packs) packs->trigger_danger_pack(zone_id);
    if (auto* analytics = service<AnalysisManager>(*this); analytics && run)
        analytics->pass_wave(run->current_zone, run->current_wave);
    change_to_end_of_run();
}

void WaveEnd::change_to_end_of_run() {
    const auto* menus = service<MenuData>(*this);
    if (!menus) return;
    if (get_tree()->change_scene(menus->game_end_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no end-of-run scene at " + menus->game_end_scene);
}

// Runs the steps between two waves in a fixed order: materials offer, item boxes, level-ups,
// challenge popup, next scene. Where a box or level-up wait answers false, the coroutine ends on
// the spot and no scene change follows.
engine::Task<> WaveEnd::hand_over() {
    auto* run = service<RunData>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !menus) co_return;
    const int64_t wave = run->current_wave;
    // False in a player's first game, which therefore gets no materials offer. Later games get it
    // after waves 2, 4, 6 and so on.
    const bool played_before = scene_.player_data && scene_.player_data->game_end_count > 0;

    if (played_before && wave % 2 == 0) {
        auto* ui = service<UI>(*this);
        auto* offer = ui ? ui->open_as<AdOfferPanel>(PanelMaterialsOffer::NAME) : nullptr;
        // An offer that cannot be opened is skipped rather than waited for.
        if (offer) co_await offer->offer_processed;
    }
    if (auto* music = service<MusicManager>(*this))
        music->fade_to(HAND_OVER_MUSIC_DB, HAND_OVER_MUSIC_FADE);
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->pass_wave(run->current_zone, wave);
    scene_.joystick_control()->set_joystick_disabled(true);

    const auto* catalogue = service<ItemService>(*this);
    // A copy, because the loop is suspended while a box is on show, and a change to the loot's own
    // list in that time would invalidate the iteration.
    const std::vector<std::shared_ptr<ConsumableData>> boxes =
        scene_.loot()->_consumables_to_process;
    for (const auto& box : boxes) {
        auto item = catalogue ? catalogue->process_item_box(wave, box.get()) : nullptr;
        // A crate with nothing left to draw is passed over rather than shown empty.
        if (item) {
            scene_.item_box_ui()->set_item_data(std::move(item));
            if (!co_await scene_.item_box_ui()->item_box_processed) co_return;
        }
        // Also reached for a box that gave no item, so its icon does not stay behind on the HUD.
        scene_.hud()->consumables->remove_element(box);
    }

    run->upgrade_stat_ad_play_count = 0;
    if (!_upgrades_to_process.empty()) {
        scene_.hide_joystick(true);
        // Copied for the same reason as the boxes: the loop waits between levels.
        const std::vector<int64_t> levels = _upgrades_to_process;
        for (size_t i = 0; i < levels.size(); ++i) {
            // The second argument is the choice's place in this wave's queue, counted from 0.
            scene_.upgrades_ui()->show_upgrade_options(levels[i], static_cast<int64_t>(i));
            // A level for which nothing could be drawn has no card to answer with.
            if (scene_.upgrades_ui()->_upgrade_datas.empty()) {
                engine_of(*this).log().error("run: no upgrade to offer for level " +
                                             std::to_string(levels[i]) + "; it is passed over");
                scene_.upgrades_ui()->hide();
            } else if (!co_await scene_.upgrades_ui()->upgrade_selected) {
                co_return;
            }
            scene_.hud()->upgrades->remove_element(levels[i]);
        }
        scene_.hide_joystick(false);
    }
    // The popup tells when its last card has gone; one already out of sight is not waited for.
    while (scene_._is_chal_ui_displayed && scene_.challenge_completed_ui()->is_visible()) {
        if (!co_await scene_.challenge_completed_ui()->finished) break;
    }
    // Also covers a wave without level-ups, which skipped the block above.
    scene_.hide_joystick(false);

    // The gold challenge has no shop between its waves, so it leaves here for the pass-through
    // scene.
    if (run->is_gold_challenge) {
        auto* ui = service<UI>(*this);
        if (auto* cover =
                ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr) {
            cover->play_anim_in();
            // The scene changes only once the cover has faded in. If the cover cannot be opened,
            // the change happens without it.
            co_await cover->animation_in_completed;
        }
        if (get_tree()->change_scene(menus->translation_scene) != engine::Error::OK) {
            engine_of(*this).log().error("run: no pass-through scene at " +
                                         menus->translation_scene);
        }
        co_return;
    }
    run->shop_free_refresh_count = RunData::DEFAULT_SHOP_AD_REFRESH_TIEMS;
    // After waves 3, 6, 9 and so on; wave 6 thus brings both the materials offer and this.
    if (played_before && wave % 3 == 0) {
        run->upgrade_stat_ad_play_count = 0;
        run->shop_inter_ad_count = 1;
    }
    if (get_tree()->change_scene(menus->shop_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no shop at " + menus->shop_scene);
}

void WaveEnd::_on_HarvestingTimer_timeout() {
    auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    // Rounded up, so any positive growth adds at least 1: harvesting 30 at a growth of 5 gives
    // 1.5, which adds 2. Zero or negative growth leaves the stat alone.
    const double growth = std::ceil(utils->get_stat("stat_harvesting") *
                                    rule_number(run->effects, rules::HARVESTING_GROWTH) / 100);
    if (growth > 0) run->add_stat("stat_harvesting", static_cast<int64_t>(growth));
}

// ---- choice handlers ------------------------------------------------------------------------

void WaveEnd::on_upgrade_selected(const std::shared_ptr<UpgradeData>& upgrade_data) {
    auto* run = service<RunData>(*this);
    if (!run || !upgrade_data) return;
    run->add_upgrade_data(upgrade_data);
    run->apply_item_effects(upgrade_data.get());
}

void WaveEnd::on_upgrade_selected_all(
    const std::vector<std::shared_ptr<UpgradeData>>& /*upgrade_datas*/) {
    // The panel applies the claimed upgrades itself.
}

void WaveEnd::on_item_box_take_button_pressed(const std::shared_ptr<ItemData>& item_data) {
    auto* run = service<RunData>(*this);
    if (run && item_data) run->add_item(item_data);
}

// A plain discard is the ad discard with a multiplier of 1, so both pay by the same formula.
void WaveEnd::on_item_box_discard_button_pressed(const std::shared_ptr<ItemData>& item_data) {
    on_item_box_ad_discard_button_pressed(item_data, 1);
}

void WaveEnd::on_item_box_ad_discard_button_pressed(const std::shared_ptr<ItemData>& item_data,
                                                    int64_t multi) {
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !catalogue || !item_data) return;
    // The recycling value depends on the current wave as well as the item. A value of 12 with a
    // multiplier of 2 pays 24 gold.
    run->add_gold(catalogue->get_recycling_value(run->current_wave, item_data->value) * multi);
}

}  // namespace game
