// The run scene's end of a wave and of the run: the clock's end clears the room, the end-of-wave
// delay follows, then what the wave earned is offered (the materials offer, the item boxes, the
// level-ups) and the run goes on to the shop, or in the gold challenge to its pass-through
// scene. The player's death for good, or the fall of the last wave's bosses, ends the run into
// the end-of-run scene after the delay.
#include <cmath>

#include "engine/engine.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/entities/units/player.h"
#include "game/global/entity_spawner.h"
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
#include "game/singletons/sound_manager.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/hud/challenge_completed_ui.h"
#include "game/ui/hud/hud.h"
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
constexpr double HAND_OVER_MUSIC_DB = -8.0;
constexpr double HAND_OVER_MUSIC_FADE = 1.0;
}  // namespace

void RunScene::_on_WaveTimer_timeout() {
    // The last wave ends with its bosses, not with its clock.
    if (is_last_wave()) return;
    do_WaveTimer_timeout();
}

void RunScene::do_WaveTimer_timeout() {
    if (_cleaning_up) return;
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_task_daily_event("WAVE", 1);
    clean_up_room(is_last_wave(), false);
    end_wave_timer_->start();
    if (auto* temp = service<TempStats>(*this)) temp->reset();
    if (auto* input = service<InputService>(*this)) input->hide_mouse = true;
}

void RunScene::clean_up_room(bool /*is_last_wave*/, bool is_run_lost) {
    if (auto* progress = service<ProgressData>(*this)) progress->save();
    auto* sounds = service<SoundManager>(*this);
    if (sounds && !end_wave_sounds.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(end_wave_sounds.size());
        if (end_wave_sounds[pick]) sounds->play(end_wave_sounds[pick]);
    }
    _cleaning_up = true;
    effects_manager_->clean_up_room();
    floating_text_manager_->clean_up_room();
    // The gold left lying goes to the collector from now on, not to the player.
    if (Player* player = _player.get()) player->disable_gold_pickup();
    spawner_->clean_up_room();
    wave_manager_->clean_up_room();
    hud_->wave_timer_label->is_run_lost = is_run_lost;
    if (Player* player = _player.get()) player->clean_up();
    hud_->wave_cleared_label->start(_is_all_boss_died, is_run_lost);
}

void RunScene::_on_EndWaveTimer_timeout() {
    if (is_last_wave() && !_is_run_lost && !_is_all_boss_died) return;
    _end_wave_timer_timedout = true;
    dim_screen_->dim();
    hud_->wave_cleared_label->hide();
    hud_->wave_timer_label->hide();
    if (auto* run = service<RunData>(*this))
        run->add_lifetime(static_cast<int64_t>(wave_data_->wave_duration));
    if (_is_run_lost || _is_all_boss_died) {
        end_run();
        return;
    }
    start(hand_over());
}

void RunScene::_on_player_died(Entity* /*player*/) {
    if (_is_run_lost || _cleaning_up) return;
    _is_run_lost = true;
    clean_up_room(false, true);
    end_wave_timer_->start(LOST_END_WAVE_DELAY);
    // A lost run cannot be resumed.
    if (auto* progress = service<ProgressData>(*this)) progress->reset_run_state();
}

void RunScene::end_run() {
    auto* run = service<RunData>(*this);
    auto* app = service<App>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !app || !menus) return;
    if (auto* progress = service<ProgressData>(*this))
        progress->add_end_game_times(static_cast<double>(run->get_current_difficulty()));
    run->run_won = !_is_run_lost;
    const int64_t zone_id = app->get_current_zone_id();
    if (auto* packs = service<DangerPackManager>(*this)) {
        if (run->run_won) {
            packs->danger_won(zone_id);
        } else {
            packs->danger_lost(zone_id);
        }
    }
    if (run->run_won) {
        if (auto* analytics = service<AnalysisManager>(*this))
            analytics->pass_wave(run->current_zone, run->current_wave);
    }
    if (get_tree()->change_scene(menus->game_end_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no end-of-run scene at " + menus->game_end_scene);
}

engine::Task<> RunScene::hand_over() {
    auto* run = service<RunData>(*this);
    const auto* menus = service<MenuData>(*this);
    if (!run || !menus) co_return;
    const int64_t wave = run->current_wave;
    const bool played_before = player_data && player_data->game_end_count > 0;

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
    const std::vector<std::shared_ptr<ConsumableData>> boxes = _consumables_to_process;
    for (const auto& box : boxes) {
        auto item = catalogue ? catalogue->process_item_box(wave, box.get()) : nullptr;
        // A crate with nothing left to draw is passed over rather than shown empty.
        if (item) {
            item_box_ui_->set_item_data(std::move(item));
            if (!co_await item_box_ui_->item_box_processed) co_return;
        }
        hud_->consumables->remove_element(box);
    }

    run->upgrade_stat_ad_play_count = 0;
    if (!_upgrades_to_process.empty()) {
        hide_joystick(true);
        const std::vector<int64_t> levels = _upgrades_to_process;
        for (size_t i = 0; i < levels.size(); ++i) {
            upgrades_ui_->show_upgrade_options(levels[i], static_cast<int64_t>(i));
            if (!co_await upgrades_ui_->upgrade_selected) co_return;
            hud_->upgrades->remove_element(levels[i]);
        }
        hide_joystick(false);
    }
    while (_is_chal_ui_displayed) {
        if (!co_await challenge_completed_ui_->finished) break;
    }
    hide_joystick(false);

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
    if (played_before && wave % 3 == 0) {
        run->upgrade_stat_ad_play_count = 0;
        run->shop_inter_ad_count = 1;
    }
    if (get_tree()->change_scene(menus->shop_scene) != engine::Error::OK)
        engine_of(*this).log().error("run: no shop at " + menus->shop_scene);
}

void RunScene::_on_HarvestingTimer_timeout() {
    auto* run = service<RunData>(*this);
    const auto* utils = service<Utils>(*this);
    if (!run || !utils) return;
    const double growth = std::ceil(utils->get_stat("stat_harvesting") *
                                    run->effect_number("harvesting_growth") / 100);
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

void RunScene::on_item_box_discard_button_pressed(const std::shared_ptr<ItemData>& item_data) {
    on_item_box_ad_discard_button_pressed(item_data, 1);
}

void RunScene::on_item_box_ad_discard_button_pressed(const std::shared_ptr<ItemData>& item_data,
                                                     int64_t multi) {
    auto* run = service<RunData>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !catalogue || !item_data) return;
    run->add_gold(catalogue->get_recycling_value(run->current_wave, item_data->value) * multi);
}

}  // namespace game
