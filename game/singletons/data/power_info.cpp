/*
 * Converts the power record to and from its stored dictionary, one key per field; the key texts
 * here and in STORED_KEYS must agree.
 */
#include "game/singletons/data/power_info.h"

#include "game/data/stored_fields.h"

namespace game {

engine::Dictionary PowerInfo::serialize() const {
    return {
        {"power", power},
        {"power_recover_timestamp", power_recover_timestamp},
        {"ad_recover_count", ad_recover_count},
        {"diamond_buy_count", diamond_buy_count},
        {"last_ad_diamond_timestamp", last_ad_diamond_timestamp},
        {"inited", inited},
    };
}

// Fields are merged singly, so a record without "inited" leaves that flag as it was, which is
// false on a new PowerInfo.
void PowerInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    using stored_fields::take_whole;
    take_whole(stored, "power", power);
    take_whole(stored, "power_recover_timestamp", power_recover_timestamp);
    take_whole(stored, "ad_recover_count", ad_recover_count);
    take_whole(stored, "diamond_buy_count", diamond_buy_count);
    take_whole(stored, "last_ad_diamond_timestamp", last_ad_diamond_timestamp);
    stored_fields::take_flag(stored, "inited", inited);
}

}  // namespace game
