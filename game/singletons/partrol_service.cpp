// The patrol clock and the collection of patrol income.
#include "game/singletons/partrol_service.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/rewards/partrol_income.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

// Without App the dot is set once here and then after each collection.
void PartrolService::_ready() {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PartrolService::on_ad_event);
    // The dot lights while the menus show, the moment the 12 hours are full.
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { check_partrol_is_max_duration(); });
    check_partrol_is_max_duration();
}

// Without App the time is 0, which `partrol_span` clamps to an empty span for any started clock.
int64_t PartrolService::now() const {
    const auto* app = service<App>(*this);
    return app ? app->get_timestamp() : 0;
}

// 0 stands both for a clock that has not started and for missing player data; callers treat the
// two alike.
int64_t PartrolService::get_partrol_start_time() const {
    const auto* players = service<PlayerData>(*this);
    return players ? players->getPlayer().partrol_start_time : 0;
}

// A start 15 hours back counts as the full 12, and a start later than `at`, as after the device
// clock was set back, counts as 0 rather than negative.
int64_t PartrolService::partrol_span(int64_t at) const {
    const int64_t start = get_partrol_start_time();
    if (start == 0) return 0;
    return std::clamp<int64_t>(at - start, 0, MAX_PARTROL_DURATION);
}

int64_t PartrolService::partrol_span() const { return partrol_span(now()); }

// Rows are looked up one above the stored level, so level 0 reads row 1. The row belongs to the
// config; null means a missing service, config or row.
const GameDRPartrol* PartrolService::get_dr_partrol() const {
    const auto* app = service<App>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!app || !app->config() || !players) return nullptr;
    return app->config()->DTPartrol.get(players->getPlayer().level + 1);
}

double PartrolService::calc_reward(int64_t timespan, double amount_per_hour) const {
    auto* app = service<App>(*this);
    auto* players = service<PlayerData>(*this);
    if (!app || !players) return 0;
    return PartrolIncome(*app, *players, service<MasteryManager>(*this))
        .calc_reward(timespan, amount_per_hour);
}

PartrolService::PieceMap PartrolService::collect_partrol(int64_t time_span) {
    auto* players = service<PlayerData>(*this);
    engine::Engine& eng = engine_of(*this);
    // Read before the clock restarts, after which the span would be 0. The caller can ask for less
    // than has built up but not for more: asking for 2 hours after 5 pays 2, and the other 3 are
    // dropped by the restart.
    const int64_t span = std::min(time_span, partrol_span());
    if (!players || span < PARTROL_MIN_TIME || get_partrol_start_time() == 0) return {};
    // Checked while the clock is still untouched, so the patrol time built up so far is kept when
    // the row is missing.
    if (!get_dr_partrol()) {
        eng.log().error("patrol: no row of game_dtpartrol for player level " +
                        std::to_string(players->getPlayer().level) + "; nothing is collected");
        return {};
    }
    // The clock restarts before the income is granted, so that the grant's save records both.
    players->getPlayer().partrol_start_time = now();
    PieceMap pieces = send_partrol_reward(span);
    players->save();
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->trigger_challenge_event("PATROL", 1);
        challenges->trigger_task_daily_event("PATROL", 1);
    }
    // Puts the dot out at once instead of at the next timer event.
    check_partrol_is_max_duration();
    return pieces;
}

// Pays the income and opens the reward panel without touching the patrol clock; span limits and
// the restart are the business of `collect_partrol`.
PartrolService::PieceMap PartrolService::send_partrol_reward(int64_t second_num) {
    auto* app = service<App>(*this);
    auto* players = service<PlayerData>(*this);
    if (!app || !players) return {};
    engine_of(*this).log().debug("send_partrol_reward activated");
    const PartrolIncome::Paid paid = PartrolIncome(*app, *players, service<MasteryManager>(*this))
                                         .task_quick_partrol(second_num);
    // The panel gets the pieces as a list of pairs: a map entry of 3 with count 2 becomes [3,
    // 2.0].
    engine::Array pieces;
    for (const auto& [character_id, count] : paid.piece_map)
        pieces.emplace_back(engine::Array{character_id, static_cast<double>(count)});
    engine::Dictionary msg;
    msg.set("diamond", paid.diamond);
    msg.set("gold", paid.gold);
    msg.set("exper", paid.exper);
    msg.set("pieces", std::move(pieces));
    if (auto* ui = service<UI>(*this)) ui->open(REWARD_PANEL, msg);
    return paid.piece_map;
}

void PartrolService::check_partrol_is_max_duration() {
    const int64_t start = get_partrol_start_time();
    // The check for 0 matters: a clock that never started would otherwise look like a patrol
    // running since time 0 and light the dot.
    const bool full = start != 0 && now() - start >= MAX_PARTROL_DURATION;
    if (auto* points = service<RedPointManager>(*this))
        points->set_red_point_num(RedPointManager::MAIN_BUTTON_PARTROL, full ? 1 : 0);
}

}  // namespace game
