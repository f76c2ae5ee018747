#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/singletons/data/other_data_host.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The state of the currency shop, its chests and the offers (line 7 of the other-data file).
// The operations marked "saves" save the file afterwards.
class ShopDbInfo {
public:
    // How long the free gold by ad waits after the last one.
    static constexpr int64_t AD_GOLD_INTERVAL = 21600;
    // How far ahead of a time the double-diamond period may end and still count as running.
    static constexpr int64_t DOUBLE_DIAMOND_DURATION = 259200;

    explicit ShopDbInfo(OtherDataHost* host = nullptr) : host_(host) {}

    int64_t last_ad_open_chest = 0;
    int64_t purchase_times = 0;
    std::vector<double> purchase_roles;  // role ids bought from the current role offers
    int64_t single_diamond_chest_times = 0;
    engine::Array cur_sell_roleiap_ids;  // the role offers on sale
    // The amount index of each role offer on sale, drawn with the offers; empty in a record
    // from before it was kept.
    std::vector<int64_t> cur_sell_role_nums;
    int64_t last_refesh_sell_role_time = 0;
    std::vector<std::string> purchase_iaps;  // product ids bought, in order (repeats kept)
    int64_t double_diamond_finish_timestamp = 0;
    int64_t last_ad_gold_time = 0;
    int64_t chest_diamond_ad_count = 1;  // free diamond-ad chests left today

    void set_single_open_diamond_times(int64_t has_open_times);  // saves
    void single_open_once_diamond_chest();                       // saves
    bool is_purchase_role(double role_id) const;
    void purchase_role(double role_id);  // saves
    // A new set of role offers on sale from `timestamp`; forgets the roles bought. Saves.
    void refresh_sell_role_ids(const engine::Array& ids, int64_t timestamp);
    void clear_purchase_role();                          // saves
    void set_sell_role_nums(std::vector<int64_t> nums);  // saves
    void set_ad_chest_timestamp(int64_t gain_time);      // saves
    bool ad_chest_isfree(int64_t time0stamp) const;
    bool is_ad_gold_free(int64_t timestamp) const;
    void set_last_ad_gold_time(int64_t timestamp);      // saves
    void set_double_diamond_during(int64_t timestamp);  // saves
    // Whether the double-diamond period runs at `timestamp`: it never started, or it ends
    // after `timestamp` by at most DOUBLE_DIAMOND_DURATION.
    bool in_double_daimond_during(int64_t timestamp) const;
    void purchase_iap(std::string_view iap);  // saves
    bool is_purchase_iap(std::string_view iap) const;
    void purchase_once();  // saves

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"last_ad_open_chest"},   {"purchase_times"},
        {"purchase_roles"},       {"single_diamond_chest_times"},
        {"cur_sell_roleiap_ids"}, {"last_refesh_sell_role_time"},
        {"purchase_iaps"},        {"double_diamond_finish_timestamp"},
        {"last_ad_gold_time"},    {"chest_diamond_ad_count"},
        {"cur_sell_role_nums"},
    };

    // The four lists are stored as the JSON text of each list.
    engine::Dictionary serialize() const;
    // The numbers by the default rule; a list stored as the text of a list replaces the list.
    void deserialize_and_merge(const engine::Dictionary& stored);

private:
    void save() const {
        if (host_) host_->save();
    }

    OtherDataHost* host_;
};

}  // namespace game
