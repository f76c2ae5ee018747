/*
 * Turns placement requests into platform shows, and platform events back into signals. A rewarded
 * request sets the pending flag and the placement, waits a frame and shows the video; the watched
 * event then pays, and the close event clears the state and asks for the next load. Interstitials
 * follow a separate path, with their conditions checked after the wait. Both ways of paying end in
 * `send_reward`, so `ad_event` comes a frame after the pay is decided.
 */
#include "game/singletons/ad_manager.h"

#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "game/scripts/sdk/desktop_ad_platform.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

AdManager::AdManager() : engine::Node("AdManager") {
    // Adverts play over a paused run too (the revive offer's).
    set_process_mode(engine::ProcessMode::ALWAYS);
}

AdManager::~AdManager() = default;

void AdManager::_ready() {
    const auto* debug = service<DebugService>(*this);
    // The node tree takes ownership of the network; `platform_` is a plain pointer to it. Without
    // a debug service the outcome is PLAYER.
    auto* network = add_child(
        std::make_unique<DesktopAdPlatform>(debug ? debug->ad_outcome : AdOutcome::PLAYER));
    platform_ = network;
    platform_->on_rewarded = [this] { on_reward(); };
    platform_->on_rewarded_closed = [this] { onRewardAdClose(); };
    platform_->on_interstitial_closed = [this] { onInterstitialAdClose(); };
    platform_->load_interstitial();
    platform_->load_rewarded();
}

std::string AdManager::analytics_placement(std::string_view reward_place) {
    if (reward_place == PRIOR_7_AD_EVENT) return std::string(SIGN_EARLY);
    // Matches anywhere in the text, so "Diamond_Task12" is reported as "Diamond_Task".
    if (reward_place.find(DIAMOND_TASK) != std::string_view::npos) return std::string(DIAMOND_TASK);
    return std::string(reward_place);
}

void AdManager::show_reward(std::string_view reward_place, bool use_couple) {
    if (use_couple || no_ad_reward) {
        start(send_reward(std::string(reward_place), true));
        // The month card's pay stands for a watched video in the daily task.
        if (!use_couple) count_watch_task();
        return;
    }
    const std::string analytics = analytics_placement(reward_place);
    auto* analysis = service<AnalysisManager>(*this);
    // The click is reported before the availability check, so a refused request counts as a click
    // but not as a play.
    if (analysis) analysis->play_ad_clicked(analytics);
    if (reward_pending_ || !platform_ || !platform_->is_rewarded_loaded()) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("NO_ADS"));
        return;
    }
    // Set before the wait, so a second request in the same frame is already refused.
    reward_pending_ = true;
    current_place_id = std::string(reward_place);
    current_analyais_place_id = analytics;
    if (analysis) analysis->play_ad(analytics);
    start(show_video_next_frame());
}

engine::Task<> AdManager::show_video_next_frame() {
    co_await engine::wait_idle_frame(this);
    // The network may have dropped its video meanwhile: then nothing shows and nothing pays.
    if (!platform_->is_rewarded_loaded()) {
        // Runs the normal close path, without which the pending flag would stay set and block
        // later video requests.
        onRewardAdClose();
        co_return;
    }
    platform_->show_rewarded();
}

// Takes the placement by value, so callers may clear `current_place_id` while it waits.
engine::Task<> AdManager::send_reward(std::string reward_place, bool status) {
    co_await engine::wait_idle_frame(this);
    ad_event.emit(reward_place, status);
}

void AdManager::on_reward() {
    if (!reward_pending_ || current_place_id.empty()) return;
    if (auto* analysis = service<AnalysisManager>(*this))
        analysis->play_ad_reward_given(current_analyais_place_id);
    if (auto* counters = service<CustomData>(*this)) counters->accumulated_ad_rewards.add(1);
    count_watch_task();
    start(send_reward(current_place_id, true));
    // Paid once: a second report of the same video pays nothing.
    current_place_id.clear();
}

void AdManager::onRewardAdClose() {
    // Has to come after the payment, since `on_reward` pays only while this flag is set and the
    // placement is not empty.
    reward_pending_ = false;
    current_place_id.clear();
    current_analyais_place_id.clear();
    if (platform_) platform_->load_rewarded();
}

void AdManager::count_watch_task() {
    if (auto* tasks = service<ChallengeManager>(*this))
        tasks->trigger_task_daily_event("WATCH_AD", 1);
}

void AdManager::show_inter(std::string_view inte_place, bool /*force_show*/) {
    start(interstitial_next_frame(std::string(inte_place)));
}

bool AdManager::has_interstitial() const {
    return platform_ && platform_->is_interstitial_loaded();
}

engine::Task<> AdManager::interstitial_next_frame(std::string inte_place) {
    co_await engine::wait_idle_frame(this);
    const auto* players = service<PlayerData>(*this);
    auto* other = service<OtherData>(*this);
    // With 4 ended runs the request stops here, before analytics hears of it; with 5 it goes on.
    if (!players || players->getPlayer().game_end_count < INTER_MIN_GAME_END_COUNT) co_return;
    if (other && other->get_GiftDBInfo().puchased_no_ads) co_return;
    auto* analysis = service<AnalysisManager>(*this);
    if (analysis) analysis->play_inter_ad_clicked(inte_place);
    if (!has_interstitial()) co_return;
    // Stored before the show, because the close signal reports it.
    current_inter_place_id = inte_place;
    platform_->show_interstitial();
    if (analysis) analysis->play_inter_ad(inte_place);
    if (other) other->get_GiftDBInfo().Add_inter_noads_trigger_count();
}

void AdManager::onInterstitialAdClose() {
    // The reload is asked for before listeners hear of the close.
    if (platform_) platform_->load_interstitial();
    ad_inter_event.emit(current_inter_place_id);
}

}  // namespace game
