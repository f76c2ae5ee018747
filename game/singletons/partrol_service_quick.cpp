// The quick patrols and their 24-hour window.
#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/power.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"

namespace game {

// Ends a window once 86400 seconds have passed since its first use. The reads of the count go
// through here first, so a stale count is not acted on. The time is kept as a start stamp: a
// window opened at 1000000 still holds at 1086399 and ends at 1086400. With no uses counted there
// is no window, and a leftover developer shift is dropped.
void PartrolService::refresh_window() {
    auto* counters = service<CustomData>(*this);
    if (!counters) return;
    if (counters->partrol_counter.value <= 0) {
        developer_shift_ = 0;
        return;
    }
    // A window counted without its start (the developer's restart) starts now.
    if (counters->partrol_timestamp.value == 0) {
        counters->partrol_timestamp.set_value(now());
        developer_shift_ = 0;
    }
    // A clock behind the stamp counts as zero elapsed, so the window waits instead of ending. The
    // developer shift is added outside that floor and therefore works even then. It lives only in
    // this object, so a restart forgets it.
    const int64_t elapsed =
        std::max<int64_t>(0, now() - counters->partrol_timestamp.value) + developer_shift_;
    if (elapsed < QUICK_PARTROL_REFRESH_DURATION) return;
    counters->partrol_counter.set_value(0);
    counters->partrol_timestamp.set_value(0);
    developer_shift_ = 0;
    engine_of(*this).log().debug("refreshed from time");
}

// Not const, because reading the count may first end the window and write both counters. Without
// the counter service it reads 0.
int64_t PartrolService::quick_partrol_uses() {
    refresh_window();
    const auto* counters = service<CustomData>(*this);
    return counters ? counters->partrol_counter.value : 0;
}

int64_t PartrolService::quick_partrol_capacity() const {
    const auto* cards = service<MonthCards>(*this);
    return QUICK_PARTROL_WINDOW_USES + (cards ? cards->month_card_quick_partrol_count : 0);
}

// The uses so far choose the payment: 0 gives AD, 1 and 2 give POWER, 3 and 4 give DIAMOND, and 5
// gives NONE. With one extra use from the month cards, 5 is DIAMOND as well and 6 gives NONE.
PartrolService::QuickPay PartrolService::next_quick_pay() {
    const int64_t uses = quick_partrol_uses();
    // Compared with >= because the capacity is worked out anew at each call and may have dropped
    // below the uses already counted.
    if (uses >= quick_partrol_capacity()) return QuickPay::NONE;
    if (uses < QUICK_PARTROL_AD_USES) return QuickPay::AD;
    if (uses < QUICK_PARTROL_AD_USES + QUICK_PARTROL_POWER_USES) return QuickPay::POWER;
    return QuickPay::DIAMOND;
}

int64_t PartrolService::quick_partrol_time_left() {
    if (quick_partrol_uses() <= 0) return 0;
    // No null check is needed: without counters the uses read 0 and the method has already
    // returned.
    const auto* counters = service<CustomData>(*this);
    const int64_t elapsed =
        std::max<int64_t>(0, now() - counters->partrol_timestamp.value) + developer_shift_;
    return QUICK_PARTROL_REFRESH_DURATION - elapsed;
}

// Looks only at the player record, not at the window, so callers pair it with next_quick_pay().
// The advert limit of 3 here is separate from the single advert use a window holds.
bool PartrolService::can_collect_quick_partrol(bool is_ad) const {
    const auto* players = service<PlayerData>(*this);
    if (!players) return false;
    if (is_ad) return players->getPlayer().quick_partrol_ad_count < QUICK_PARTROL_AD_TIMES;
    return players->get_power_info().power >= PARTROL_POWER_PRICE;
}

void PartrolService::request_quick_partrol_ad() {
    if (next_quick_pay() != QuickPay::AD || !can_collect_quick_partrol(true)) return;
    auto* ads = service<AdManager>(*this);
    if (!ads) return;
    // Set before the advert is shown, so that a payment reported during the call itself is still
    // recognised.
    ad_requested_ = true;
    ads->show_reward(AdManager::QUICK_PARTROL);
}

void PartrolService::on_ad_event(const std::string& place, bool given) {
    if (place != AdManager::QUICK_PARTROL || !given || !ad_requested_) return;
    // Cleared before anything is granted, so a second payment event for the same request does
    // nothing.
    ad_requested_ = false;
    // Tested again because the count may have changed between the request and the payment.
    if (next_quick_pay() != QuickPay::AD || !can_collect_quick_partrol(true)) {
        engine_of(*this).log().print("Quick Partrol status: false");
        return;
    }
    take_quick_partrol(QuickPay::AD);
}

bool PartrolService::buy_quick_partrol(QuickPay pay) {
    // AD and NONE are turned away first. Otherwise NONE would match the NONE of a used-up window
    // and be taken without a price.
    if ((pay != QuickPay::POWER && pay != QuickPay::DIAMOND) || next_quick_pay() != pay)
        return false;
    const auto* players = service<PlayerData>(*this);
    if (!players) return false;
    if (pay == QuickPay::POWER && !can_collect_quick_partrol(false)) return false;
    if (pay == QuickPay::DIAMOND && players->getPlayer().diamond < PARTROL_DIAMOND_PRICE)
        return false;
    take_quick_partrol(pay);
    return true;
}

// Checks neither turn nor price, so callers must have done both. The order is count, price,
// income, save, then the tasks and the signal.
void PartrolService::take_quick_partrol(QuickPay pay) {
    auto* players = service<PlayerData>(*this);
    auto* counters = service<CustomData>(*this);
    if (!players || !counters) return;
    // The use is counted first: a take cut short may lose one quick patrol, never pay twice.
    if (counters->partrol_counter.value <= 0 || counters->partrol_timestamp.value == 0) {
        counters->partrol_timestamp.set_value(now());
        developer_shift_ = 0;
    }
    counters->partrol_counter.add(1);
    PlayerInfo& player = players->getPlayer();
    if (pay == QuickPay::AD) {
        ++player.quick_partrol_ad_count;
    } else {
        ++player.quick_partrol_count;
    }
    // use_power() does nothing when the power is short, which is why the caller tests the amount
    // beforehand. It also saves the player record, with the raised count already in it.
    if (auto* power = service<Power>(*this); power && pay == QuickPay::POWER)
        power->use_power(PARTROL_POWER_PRICE);
    if (auto* currencies = service<Currencies>(*this); currencies && pay == QuickPay::DIAMOND)
        currencies->add_diamond(-PARTROL_DIAMOND_PRICE);
    // Pays a fixed 18000 seconds, 5 hours, without going through collect_partrol(), so the patrol
    // clock keeps its own time.
    send_partrol_reward(QUICK_PARTROL_DURATION);
    players->save();
    engine_of(*this).log().debug("quick patrol: advert quick patrols today " +
                                 std::to_string(player.quick_partrol_ad_count));
    if (auto* challenges = service<ChallengeManager>(*this))
        challenges->trigger_task_daily_event("QUICK_PATROL", 1);
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("QUICK_PATROL", 1);
    // Emitted last, so listeners see the use counted and the income granted.
    quick_partrol_taken.emit();
}

void PartrolService::developer_skip(int64_t seconds) {
    developer_shift_ += seconds;
    refresh_window();
}

// Clears only the start stamp and keeps the uses. The refresh then stamps the present time if any
// use is counted; with none, no window runs.
void PartrolService::developer_restart_window() {
    if (auto* counters = service<CustomData>(*this)) counters->partrol_timestamp.set_value(0);
    developer_shift_ = 0;
    refresh_window();
}

}  // namespace game
