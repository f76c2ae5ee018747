#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/singletons/data/other_data_host.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// First charge, the daily pack, the no-ads purchase and the no-ads offer's counters (line 8 of
// the other-data file). The operations marked "saves" save the file afterwards.
class GiftDbInfo {
public:
    static constexpr int64_t NOADS_OFFERS_PER_DAY = 3;
    // Interstitials shown before the no-ads offer may pop up.
    static constexpr int64_t NOADS_TRIGGER_COUNT = 2;
    // How long the no-ads offer's countdown runs.
    static constexpr int64_t NOADS_OFFER_DURATION = 86400;

    explicit GiftDbInfo(OtherDataHost* host = nullptr) : host_(host) {}

    bool is_get_frist_charge = false;
    bool puchased_dialy_gift = false;  // bought since the last 06:00
    bool puchased_no_ads = false;
    int64_t today_noads_count = NOADS_OFFERS_PER_DAY;  // no-ads offers left today
    bool showed_no_ads = false;
    int64_t showed_no_ads_stamp = 0;      // end of the no-ads offer's countdown
    int64_t dialy_gift_ticks = 0;         // stored only
    int64_t inter_ads_trigger_count = 0;  // not stored

    // Counts an interstitial towards the next no-ads offer while offers are left.
    void Add_inter_noads_trigger_count();
    bool can_popup_noads() const;
    // The offer was shown (outside a run it uses up one of the day's offers). Saves.
    void popup_noads(bool in_game);
    // The offer's countdown starts again from now.
    void next_no_ads_stamp();
    // The seconds the offer's countdown has left, between 1 and a day: a countdown found over
    // (the game was closed past its end) or more than a day ahead (the clock was set back)
    // starts a new day from now, saved.
    int64_t no_ads_time_left();
    bool is_active_noads() const { return !puchased_no_ads && showed_no_ads; }
    void reset_today_noads_show_count();  // saves
    void get_frist_charge();              // saves

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"is_get_frist_charge"}, {"puchased_dialy_gift"}, {"puchased_no_ads"},
        {"today_noads_count"},   {"showed_no_ads"},       {"showed_no_ads_stamp"},
        {"dialy_gift_ticks"},
    };

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& stored);  // the default rule

private:
    void save() const {
        if (host_) host_->save();
    }
    int64_t now() const { return host_ ? host_->now() : 0; }

    OtherDataHost* host_;
};

}  // namespace game
