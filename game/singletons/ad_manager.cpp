#include "game/singletons/ad_manager.h"

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

void AdManager::show_reward(std::string_view reward_place, bool use_couple) {
    if (!use_couple && !no_ad_reward) {
        auto* analytics = service<AnalysisManager>(*this);
        if (analytics) analytics->play_ad_clicked(reward_place);
        if (!reward_loaded) {
            if (auto* ui = service<UI>(*this))
                ui->show_tip_message(engine_of(*this).translation().tr("NO_ADS"));
            return;
        }
        if (analytics) analytics->play_ad(reward_place);
        if (auto* counters = service<CustomData>(*this)) counters->accumulated_ad_rewards.add(1);
    }
    if (!use_couple) {
        if (auto* tasks = service<ChallengeManager>(*this))
            tasks->trigger_task_daily_event("WATCH_AD", 1);
    }
    start(pay_next_frame(std::string(reward_place)));
}

engine::Task<> AdManager::pay_next_frame(std::string reward_place) {
    co_await engine::wait_idle_frame(this);
    ad_event.emit(reward_place, true);
}

void AdManager::show_inter(std::string_view inte_place, bool /*force_show*/) {
    start(interstitial_next_frame(std::string(inte_place)));
}

engine::Task<> AdManager::interstitial_next_frame(std::string inte_place) {
    co_await engine::wait_idle_frame(this);
    const auto* players = service<PlayerData>(*this);
    auto* other = service<OtherData>(*this);
    if (!players || players->getPlayer().game_end_count < INTER_MIN_GAME_END_COUNT) co_return;
    if (other && other->get_GiftDBInfo().puchased_no_ads) co_return;
    auto* analytics = service<AnalysisManager>(*this);
    if (analytics) analytics->play_inter_ad_clicked(inte_place);
    if (!has_interstitial()) co_return;
    if (analytics) analytics->play_inter_ad(inte_place);
    if (other) other->get_GiftDBInfo().Add_inter_noads_trigger_count();
    ad_inter_event.emit(inte_place);
}

}  // namespace game
