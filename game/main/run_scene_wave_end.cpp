// The run scene's end of a wave and of the run: the clock's end clears the room, the end-of-wave
// delay follows, then what the wave earned is offered (the materials offer, the item boxes, the
// level-ups) and the run goes on to the shop, or in the gold challenge to its pass-through
// scene. The player's death for good, or the fall of the last wave's bosses, ends the run into
// the end-of-run scene after the delay.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/data/effects_table.h"
#include "game/effects/convert_stat_effect.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/main/run_scene.h"
#include "game/main/wave_timer.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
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
// hand_over fades the music to this level after the materials offer has closed and before the item
// boxes and level-ups open.
constexpr double HAND_OVER_MUSIC_DB = -8.0;
constexpr double HAND_OVER_MUSIC_FADE = 1.0;
constexpr double LOST_MUSIC_DB = -20.0;
// The run's end sounds, won or lost, play this much quieter.
constexpr double RUN_END_SOUND_DB = -5.0;
// A conversion that names this as its source or its target moves the run's gold instead of a stat.
constexpr const char* MATERIALS = "materials";
// A layer mask made from a bit index; the one is widened to 64 bits first so that the shift is
// done at the mask's full width.
constexpr int64_t LEFTOVER_LAYER = int64_t{1} << Item::LEFTOVER_LAYER_BIT;
}  // namespace

// Since this handler turns the last wave away, the last-wave branches of do_WaveTimer_timeout are
// reached only by calling that method directly.
void RunScene::_on_WaveTimer_timeout() {
    // The last wave ends with its bosses, not with its clock.
    if (is_last_wave()) return;
    do_WaveTimer_timeout();
}

void RunScene::do_WaveTimer_timeout() {
    // The first flag stops a second call from paying the wave out twice. The second is also set by
    // the cleanup after the player's death, so a wave end that arrives after a death pays no
    // harvest and does not restart the end-of-wave delay.
    if (wave_ended_ || _cleaning_up) return;
    wave_ended_ = true;
    const bool last_wave = is_last_wave();
    auto* progress = service<ProgressData>(*this);
    auto* run = service<RunData>(*this);
    if (progress) progress->update_mouse_cursor(true);
    // The reset comes before clean_up_room, so the save made there already holds the cleared run
    // state.
    if (progress && last_wave && !_is_run_lost) progress->reset_run_state();
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_task_daily_event("WAVE", 1);
    if (run) {
        // The order matters: stats granted here can be converted in the same wave end, and the
        // harvest below then reads the harvesting stat as both steps have left it.
        add_stats_end_of_wave(*run);
        convert_stats_end_of_wave(*run);
    }
    // The harvest counts the enemies still alive, so it has to be worked out before clean_up_room
    // empties the spawner.
    manage_harvesting();
    clean_up_room(last_wave, false);
    if (last_wave) {
        // Set before the timer starts, because start() below is given no time of its own and uses
        // the one held here.
        end_wave_timer_->wait_time = WON_END_WAVE_DELAY;
        dim_screen_->dim();
        play_one_of(run_won_sounds, RUN_END_SOUND_DB);
    }
    end_wave_timer_->start();
    if (auto* temp = service<TempStats>(*this)) temp->reset();
    if (auto* input = service<InputService>(*this)) input->hide_mouse = true;
}

void RunScene::add_stats_end_of_wave(RunData& run) {
    for (const StatEntry& entry : rule_entries(run.effects, rules::STATS_END_OF_WAVE))
        run.add_stat(entry.stat, entry.value);
}

// Trades whole chunks of gold or of a stat for another. The percentage limits how much of the
// holding may be used, and what does not fill a chunk stays. With 75 gold, 50 percent, a chunk of
// 10 and a yield of 2, 37.5 gold may be used, which makes 3 chunks: 30 gold goes and 6 of the
// target is added. Conversions run in list order and read the holding afresh, so a later one sees
// what an earlier one took or gave.
void RunScene::convert_stats_end_of_wave(RunData& run) {
    // Taken as it stands: the stats changed below may change the list.
    const engine::Array conversions =
        run.effects.get(rules::CONVERT_STATS_END_OF_WAVE.key).as_array();
    for (const engine::Variant& entry : conversions) {
        const auto conversion = entry.as<ConvertStatEffect>();
        // Entries of another type are skipped, and so is a chunk size of zero or less, which could
        // not serve as the divisor below.
        if (!conversion || conversion->value <= 0) continue;
        const bool from_gold = conversion->key == MATERIALS;
        const int64_t held = from_gold ? run.gold : engine::to_whole(run.get_stat(conversion->key));
        // A negative holding would give negative chunks and run the trade backwards: -5 at 100
        // percent in chunks of 2 floors to -3. The lower bound of 0 makes it convert nothing.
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

// Pays the same amount as gold and as experience: the harvesting stat plus a percentage of the
// enemies left alive. With harvesting 12, a pacifist rule of 50, 8 living enemies and 2 removed
// for performance, the bonus is 10 * 50 / 100 = 5 and the harvest is 17.
void RunScene::manage_harvesting() {
    auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    const double harvesting = utils->get_stat("stat_harvesting");
    const double pacifist = rule_number(run->effects, rules::PACIFIST);
    // Either value alone is enough to go on; with both at zero no floating text is shown for an
    // empty harvest.
    if (harvesting == 0 && pacifist == 0) return;
    // The list can still hold handles to units that are gone, so its size would count too many.
    const auto living = static_cast<int64_t>(
        std::count_if(spawner_->enemies.begin(), spawner_->enemies.end(),
                      [](const engine::Handle<Unit>& enemy) { return enemy.get() != nullptr; }));
    // Enemies taken out to spare the frame rate were not killed by the player, so they count as
    // spared.
    const int64_t spared = living + spawner_->enemies_removed_for_perf;
    const int64_t bonus = engine::round_to_whole(static_cast<double>(spared) * pacifist / 100);
    // A negative harvest takes gold away; the run's gold and experience stop at 0.
    const int64_t harvest = engine::to_whole(harvesting) + bonus;
    run->add_gold(harvest);
    run->add_xp(harvest);
    floating_text_manager_->on_harvested(harvest);
    // The stat's growth waits for this timer, so it does not raise the payout just made. A harvest
    // that comes from the pacifist bonus alone starts no growth.
    if (harvesting > 0) harvesting_timer_->start();
}

// Plays one sound drawn at random. An empty list has nothing to draw from, and a drawn slot that
// holds no stream stays silent instead of being drawn again.
void RunScene::play_one_of(const std::vector<std::shared_ptr<engine::AudioStream>>& sounds,
                           double volume_db) {
    auto* player = service<SoundManager>(*this);
    if (!player || sounds.empty()) return;
    const size_t pick = engine_of(*this).rng().pick_index(sounds.size());
    if (sounds[pick]) player->play(sounds[pick], volume_db, 0.0, true);
}

// Shared by a finished wave and by the player's death. A death is passed as lost and not as the
// last wave, even when it happens there. The caller starts the end-of-wave timer afterwards; this
// method only sets its delay, and only for a lost run.
void RunScene::clean_up_room(bool is_last_wave, bool is_run_lost) {
    auto* run = service<RunData>(*this);
    auto* progress = service<ProgressData>(*this);
    if (is_run_lost) {
        hud_->wave_timer_label->is_run_lost = true;
        // A death can come while the wave clock is still running, so the clock and its tick are
        // both stopped here.
        wave_timer_->stop();
        wave_timer_->tick_timer->stop();
        end_wave_timer_->wait_time = LOST_END_WAVE_DELAY;
        play_one_of(run_lost_sounds, RUN_END_SOUND_DB);
        dim_screen_->dim();
        if (auto* music = service<MusicManager>(*this)) music->tween(LOST_MUSIC_DB);
    } else if (!is_last_wave && run && run->is_endless_run) {
        record_endless_wave(*run);
    }
    // Saved after the endless record is updated, so that the new record is part of this save.
    if (progress) progress->save();
    if (auto* sounds = service<SoundManager>(*this); sounds && !end_wave_sounds.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(end_wave_sounds.size());
        if (end_wave_sounds[pick]) sounds->play(end_wave_sounds[pick]);
    }
    // Raised before anything is cleared: from here on _on_player_died ignores a death, so one
    // caused by the clearing itself cannot turn a finished wave into a lost run.
    _cleaning_up = true;
    effects_manager_->clean_up_room();
    floating_text_manager_->clean_up_room();
    gather_leftovers();
    spawner_->clean_up_room();
    wave_manager_->clean_up_room();
    if (Player* player = _player.get()) player->clean_up();
    // Bosses felled before the last wave end their wave only; the run goes on.
    hud_->wave_cleared_label->start(_is_all_boss_died && is_last_wave, is_run_lost);
}

// Hands the wave just finished, with its difficulty and enemy scaling, to the record kept for this
// character in this zone. Without a character there is no record to look up.
void RunScene::record_endless_wave(RunData& run) {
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
    // A scaling setting that is absent counts as 1.0, meaning unscaled.
    reached.enemy_health = scaling.get("health", 1.0).to_real();
    reached.enemy_damage = scaling.get("damage", 1.0).to_real();
    reached.enemy_speed = scaling.get("speed", 1.0).to_real();
    zone->max_endless_wave_beaten.set_info(reached, true, true, progress->score_rules());
}

void RunScene::gather_leftovers() {
    // Gold left lying becomes the next wave's bonus gold at its collector; coins still count as
    // coins at theirs; item boxes come to the player, who queues them.
    if (!_golds.empty()) {
        hud_->bonus_gold->show();
        // Gold on its way to the collector may cross the player; with pickup still on, it would be
        // collected there instead of becoming bonus gold.
        if (Player* player = _player.get()) player->disable_gold_pickup();
    }
    // The leftover layer is set along with the target, so the pickup no longer meets whatever
    // looks for it on its usual layer.
    const auto send = [](Item& pickup, const engine::Handle<engine::Node2D>& target) {
        pickup.set_collision_layer(LEFTOVER_LAYER);
        pickup.attracted_by = target;
    };
    for (const auto& gold : _golds) {
        if (Gold* g = gold.get()) send(*g, _gold_bag);
    }
    for (const auto& coin : _gold_coins) {
        if (GoldCoin* c = coin.get()) send(*c, _gold_coin_bag);
    }
    for (const auto& consumable : _consumables) {
        Consumable* box = consumable.get();
        // Only consumables marked for the end of the wave are drawn in. They keep their layer,
        // unlike gold and coins, because the player still has to pick them up.
        if (box && box->consumable_data && box->consumable_data->to_be_processed_at_end_of_wave)
            box->attracted_by = engine::Handle<engine::Node2D>(_player.get());
    }
}

// Settles the wave once the delay is over, in one of three ways: an ordinary wave goes to
// hand_over, a won run to win_run, and a lost run is reported and sent to the end scene from here.
void RunScene::_on_EndWaveTimer_timeout() {
    const bool won = is_run_won();
    // On the last wave, with neither a loss nor all bosses down, there is no outcome to settle
    // yet, so the HUD is left as it is.
    if (is_last_wave() && !_is_run_lost && !won) return;
    _end_wave_timer_timedout = true;
    dim_screen_->dim();
    hud_->upgrades->set_modulate(engine::colors::WHITE);
    hud_->consumables->set_modulate(engine::colors::WHITE);
    hud_->wave_cleared_label->hide();
    hud_->wave_timer_label->hide();
    auto* run = service<RunData>(*this);
    if (run) run->add_lifetime(static_cast<int64_t>(wave_data_->wave_duration));
    if (!_is_run_lost && !won) {
        // The hand-over waits on panels and outlives this call, so nothing that depends on its
        // result can follow here.
        start(hand_over());
        return;
    }
    // Reached only when the run is over, so won and lost runs are both counted under their
    // difficulty, and ordinary waves are not.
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

// Ends the run without passing through do_WaveTimer_timeout, so a lost wave brings no end-of-wave
// stats, conversions or harvest. The lost flag is raised before the cleanup, and from then on
// is_run_won answers false even if the last boss falls during the delay.
void RunScene::_on_player_died(Entity* /*player*/) {
    if (_is_run_lost || _cleaning_up) return;
    _is_run_lost = true;
    clean_up_room(false, true);
    end_wave_timer_->start(LOST_END_WAVE_DELAY);
    // A lost run cannot be resumed.
    if (auto* progress = service<ProgressData>(*this)) progress->reset_run_state();
}

// All three are needed: bosses felled on an earlier wave do not win the run, and neither do bosses
// that fall once the player is lost.
bool RunScene::is_run_won() const { return _is_all_boss_died && !_is_run_lost && is_last_wave(); }

void RunScene::win_run() {
    auto* run = service<RunData>(*this);
    auto* zones = service<ZoneProgress>(*this);
    // Marked before the services are told and the scene changes, so whatever reads the run from
    // there on finds it won.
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

void RunScene::change_to_end_of_run() {
    const auto* menus = service<MenuData>(*this);
    if (!menus) return;
    if (get_tree()->change_scene(menus->game_end_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no end-of-run scene at " + menus->game_end_scene);
}

// The counters belong to the HUD while pickups move in the world, so this gives the world point
// that lies under the counter's marker on screen.
engine::Vector2 RunScene::get_gold_bag_pos() const {
    return world_point_under(hud_->bonus_gold->marker());
}

engine::Vector2 RunScene::get_gold_coin_bag_pos() const {
    return world_point_under(hud_->gold_coin->marker());
}

// Takes the player through everything the wave earned, one panel at a time, and then changes the
// scene. It is suspended at each wait. Where an item box or a level-up panel reports false, the
// hand-over ends there without a scene change.
engine::Task<> RunScene::hand_over() {
    auto* run = service<RunData>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !menus) co_return;
    // Kept for the whole hand-over, so the offer, the boxes and the shop test below all go by the
    // same wave number.
    const int64_t wave = run->current_wave;
    const bool played_before = player_data && player_data->game_end_count > 0;

    // Even waves only, and only for a player with at least one finished game.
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
    joystick_control_->set_joystick_disabled(true);

    const auto* catalogue = service<ItemService>(*this);
    // Walked as a copy, because other code can change the queue while a box waits for its answer.
    const std::vector<std::shared_ptr<ConsumableData>> boxes = _consumables_to_process;
    for (const auto& box : boxes) {
        auto item = catalogue ? catalogue->process_item_box(wave, box.get()) : nullptr;
        // A crate with nothing left to draw is passed over rather than shown empty.
        if (item) {
            item_box_ui_->set_item_data(std::move(item));
            if (!co_await item_box_ui_->item_box_processed) co_return;
        }
        // Done for passed-over crates too, so the HUD does not keep showing a box that has been
        // dealt with.
        hud_->consumables->remove_element(box);
    }

    run->upgrade_stat_ad_play_count = 0;
    if (!_upgrades_to_process.empty()) {
        hide_joystick(true);
        const std::vector<int64_t> levels = _upgrades_to_process;
        // The panel is given each level with its place in this wave's queue: levels 5 and 6 are
        // shown as (5, 0) and then (6, 1).
        for (size_t i = 0; i < levels.size(); ++i) {
            upgrades_ui_->show_upgrade_options(levels[i], static_cast<int64_t>(i));
            // A level for which nothing could be drawn has no card to answer with.
            if (upgrades_ui_->_upgrade_datas.empty()) {
                engine_of(*this).log().error("run: no upgrade to offer for level " +
                                             std::to_string(levels[i]) + "; it is passed over");
                upgrades_ui_->hide();
            } else if (!co_await upgrades_ui_->upgrade_selected) {
                co_return;
            }
            hud_->upgrades->remove_element(levels[i]);
        }
        hide_joystick(false);
    }
    // The popup tells when its last card has gone; one already out of sight is not waited for.
    while (_is_chal_ui_displayed && challenge_completed_ui_->is_visible()) {
        if (!co_await challenge_completed_ui_->finished) break;
    }
    hide_joystick(false);

    // The gold challenge leaves here and never reaches the shop. The cover's animation is waited
    // for so that the scene changes behind it; if the cover cannot be opened, the change happens
    // without it.
    if (run->is_gold_challenge) {
        auto* ui = service<UI>(*this);
        if (auto* cover =
                ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr) {
            cover->play_anim_in();
            co_await cover->animation_in_completed;
        }
        if (get_tree()->change_scene(menus->translation_scene) != engine::Error::OK) {
            engine_of(*this).log().error("run: no pass-through scene at " +
                                         menus->translation_scene);
        }
        co_return;
    }
    run->shop_free_refresh_count = RunData::DEFAULT_SHOP_AD_REFRESH_TIEMS;
    // Waves 3, 6, 9 and so on; wave 6 meets both this test and the even-wave test for the
    // materials offer.
    if (played_before && wave % 3 == 0) {
        run->upgrade_stat_ad_play_count = 0;
        run->shop_inter_ad_count = 1;
    }
    if (get_tree()->change_scene(menus->shop_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no shop at " + menus->shop_scene);
}

// Raises harvesting by a percentage of itself, rounded up so that even a small stat grows by at
// least 1: 12 at 5 percent is 0.6 and adds 1, while 21 is 1.05 and adds 2. A negative stat with a
// positive rate gives no growth, so it does not sink further.
void RunScene::_on_HarvestingTimer_timeout() {
    auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    const double growth = std::ceil(utils->get_stat("stat_harvesting") *
                                    rule_number(run->effects, rules::HARVESTING_GROWTH) / 100);
    if (growth > 0) run->add_stat("stat_harvesting", static_cast<int64_t>(growth));
}

// ---- choice handlers ------------------------------------------------------------------------

void RunScene::on_upgrade_selected(const std::shared_ptr<UpgradeData>& upgrade_data) {
    auto* run = service<RunData>(*this);
    if (!run || !upgrade_data) return;
    run->add_upgrade_data(upgrade_data);
    run->apply_item_effects(upgrade_data.get());
}

void RunScene::on_upgrade_selected_all(
    const std::vector<std::shared_ptr<UpgradeData>>& /*upgrade_datas*/) {
    // The panel applies the claimed upgrades itself.
}

void RunScene::on_item_box_take_button_pressed(const std::shared_ptr<ItemData>& item_data) {
    auto* run = service<RunData>(*this);
    if (run && item_data) run->add_item(item_data);
}

// A plain discard is the advert discard with a multiplier of 1, so both pay by the same rule.
void RunScene::on_item_box_discard_button_pressed(const std::shared_ptr<ItemData>& item_data) {
    on_item_box_ad_discard_button_pressed(item_data, 1);
}

// The item is not added to the run; its recycling value at the current wave is paid in gold, times
// the multiplier. A value of 8 with a multiplier of 2 pays 16.
void RunScene::on_item_box_ad_discard_button_pressed(const std::shared_ptr<ItemData>& item_data,
                                                     int64_t multi) {
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !catalogue || !item_data) return;
    run->add_gold(catalogue->get_recycling_value(run->current_wave, item_data->value) * multi);
}

}  // namespace game
