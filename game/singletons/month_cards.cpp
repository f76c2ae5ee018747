/*
 * Puts the perks of month cards in force, pays out what a purchase grants and takes the perks back
 * when a card runs out. month_cards_init() has to run first, because the expiry check walks the
 * ids it stores. Enabling and ending read the same perk table, so what was added is what is
 * subtracted. The perks go into this class's counters and into the ad and power services, while a
 * card's days are kept in OtherData.
 */
#include "game/singletons/month_cards.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// The defaults describe a card without perks.
struct CardPerks {
    int64_t quick_partrols = 0;
    int64_t income_percent = 0;
    int64_t power = 0;
    bool no_ad_reward = false;
};

// The values follow the field order: quick patrols, income percent, power, ads. An unknown id gets
// no perks.
CardPerks perks_of(std::string_view iap_id) {
    if (iap_id == PuchaseManager::iapId_monthcard1) return {1, 5, 0, false};
    if (iap_id == PuchaseManager::iapId_monthcard2)
        return {3, 10, MonthCards::MONTH_CARD_2_POWER, true};
    return {};
}

}  // namespace

void MonthCards::month_cards_init() {
    if (!service<PuchaseManager>(*this)) return;
    month_card_iapids = {std::string(PuchaseManager::iapId_monthcard1),
                         std::string(PuchaseManager::iapId_monthcard2)};
}

void MonthCards::enable_monthcard(const std::string& iap_id, bool is_purchase) {
    const CardPerks perks = perks_of(iap_id);
    // Enablings stack. With both cards running the counters stand at 1 + 3 = 4 quick patrols and 5
    // + 10 = 15 percent.
    current_enable_monthcards.push_back(iap_id);
    month_card_quick_partrol_count += perks.quick_partrols;
    month_card_partrol_income_percent += perks.income_percent;
    if (perks.no_ad_reward) {
        if (auto* ads = service<AdManager>(*this)) ads->no_ad_reward = true;
    }
    if (perks.power > 0) {
        if (auto* power = service<Power>(*this)) power->raise_max_power(perks.power);
    }
    // Re-applying a card at launch ends here; going on would grant its crystals again and reopen
    // it.
    if (!is_purchase) return;
    const int64_t diamonds = iap_id == PuchaseManager::iapId_monthcard1   ? MONTH_CARD_1_DIAMOND
                             : iap_id == PuchaseManager::iapId_monthcard2 ? MONTH_CARD_2_DIAMOND
                                                                          : 0;
    auto* currencies = service<Currencies>(*this);
    if (diamonds > 0 && currencies) currencies->add_diamond(diamonds);
    const MetaClock* clock = service<MetaClock>(*this);
    if (auto* other = service<OtherData>(*this))
        other->get_MonthcardDBInfo().monthcard_open(iap_id, clock ? clock->now() : 0);
}

int64_t MonthCards::get_month_reward_perday(std::string_view iap_id) const {
    if (iap_id == PuchaseManager::iapId_monthcard1) return MONTH_CARD_1_PER_DAY;
    if (iap_id == PuchaseManager::iapId_monthcard2) return MONTH_CARD_2_PER_DAY;
    return 0;
}

void MonthCards::check_monthcard_finished() {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    // Walks a copy, so the loop stays valid should a call made from it change the list.
    for (const std::string& id : std::vector<std::string>(month_card_iapids)) {
        // Cards that are not enabled may get here as well; monthcard_finished() returns at once
        // for them.
        if (other->get_MonthcardDBInfo().get_remain_duration(id) <= 0) monthcard_finished(id);
    }
}

void MonthCards::monthcard_finished(const std::string& iap_id) {
    auto enabled =
        std::find(current_enable_monthcards.begin(), current_enable_monthcards.end(), iap_id);
    // Keeps repeated checks harmless: once the entry is gone, a later call neither subtracts the
    // perks again nor repeats the tip.
    if (enabled == current_enable_monthcards.end()) return;
    // iap_id is still read after this, so it must not refer to a string inside this list.
    current_enable_monthcards.erase(enabled);
    const CardPerks perks = perks_of(iap_id);
    month_card_quick_partrol_count -= perks.quick_partrols;
    month_card_partrol_income_percent -= perks.income_percent;
    if (perks.no_ad_reward) {
        if (auto* ads = service<AdManager>(*this)) ads->no_ad_reward = false;
    }
    if (perks.power > 0) {
        // The negative amount undoes the raise made by enable_monthcard().
        if (auto* power = service<Power>(*this)) power->raise_max_power(-perks.power);
    }
    if (auto* other = service<OtherData>(*this)) other->get_MonthcardDBInfo().finished(iap_id);
    if (auto* ui = service<UI>(*this))
        ui->show_tip_message(engine_of(*this).translation().tr("MONTH_CARD_EXPIRES"));
}

}  // namespace game
