/*
 * Keeps the purchase flags and decides when the no-ads offer may pop up. Counted interstitials
 * build up to the trigger, showing the offer sets that count back to zero, and the daily reset
 * refills the offers. Time comes from the host, which also does the saving; without a host the
 * clock reads 0.
 */
#include "game/singletons/data/gift_db_info.h"

#include "game/data/record_fields.h"

namespace game {

namespace {

using G = GiftDbInfo;

// Writing and merging both walk this table, and STORED_KEYS in the header lists the same keys, so
// the two must change together.
constexpr std::array<RecordField<G>, 7> FIELDS = {{
    flag_field<&G::is_get_frist_charge>("is_get_frist_charge"),
    flag_field<&G::puchased_dialy_gift>("puchased_dialy_gift"),
    flag_field<&G::puchased_no_ads>("puchased_no_ads"),
    whole_field<&G::today_noads_count>("today_noads_count"),
    flag_field<&G::showed_no_ads>("showed_no_ads"),
    whole_field<&G::showed_no_ads_stamp>("showed_no_ads_stamp"),
    whole_field<&G::dialy_gift_ticks>("dialy_gift_ticks"),
}};

}  // namespace

void GiftDbInfo::Add_inter_noads_trigger_count() {
    if (!puchased_no_ads && today_noads_count > 0) ++inter_ads_trigger_count;
}

bool GiftDbInfo::can_popup_noads() const {
    return !puchased_no_ads && today_noads_count > 0 &&
           inter_ads_trigger_count >= NOADS_TRIGGER_COUNT;
}

void GiftDbInfo::popup_noads(bool in_game) {
    inter_ads_trigger_count = 0;
    if (!in_game) --today_noads_count;
    showed_no_ads = true;
    // Only a stamp of 0 starts the countdown here; a later popup leaves the running one alone.
    if (showed_no_ads_stamp == 0) showed_no_ads_stamp = now() + NOADS_OFFER_DURATION;
    save();
}

void GiftDbInfo::next_no_ads_stamp() { showed_no_ads_stamp = now() + NOADS_OFFER_DURATION; }

int64_t GiftDbInfo::no_ads_time_left() {
    const int64_t left = showed_no_ads_stamp - now();
    // At time 1000 a stamp of 87400 leaves 86400 and is kept, while 87401 leaves 86401 and
    // restarts the countdown.
    if (left > 0 && left <= NOADS_OFFER_DURATION) return left;
    next_no_ads_stamp();
    save();
    return showed_no_ads_stamp - now();
}

void GiftDbInfo::reset_today_noads_show_count() {
    today_noads_count = NOADS_OFFERS_PER_DAY;
    inter_ads_trigger_count = 0;
    save();
}

void GiftDbInfo::get_frist_charge() {
    is_get_frist_charge = true;
    save();
}

engine::Dictionary GiftDbInfo::serialize() const { return serialize_fields(*this, FIELDS); }

void GiftDbInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    merge_fields(*this, stored, FIELDS);
}

}  // namespace game
