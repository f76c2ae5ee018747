/*
 * Keeps the shop's lasting state: purchases, roles on sale, chest openings and the times of ad
 * rewards. Every method that changes a field calls save() after the change, while the questions
 * only compare the fields with a time or id given by the caller. serialize and
 * deserialize_and_merge must agree on the keys and on lists being stored as JSON text inside the
 * dictionary. Loading does not save.
 */
#include "game/singletons/data/shop_db_info.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/io/json.h"
#include "game/data/stored_fields.h"

namespace game {

using stored_fields::merge_duplicates;

namespace {

// The list that a stored field holds as the JSON text of a list; none when the key is absent
// or its value is not such a text.
std::optional<engine::Array> stored_list(const engine::Dictionary& stored, std::string_view key) {
    // An absent or unreadable list gives none, which differs from the text "[]": that gives an
    // empty list, and the caller then empties its field.
    const engine::Variant* v = stored.find(key);
    if (!v || !v->is_string()) return std::nullopt;
    engine::Variant list;
    if (engine::json::parse(v->as_string(), list) != engine::Error::OK || !list.is_array()) {
        return std::nullopt;
    }
    return std::move(list).as_array();
}

}  // namespace

void ShopDbInfo::set_single_open_diamond_times(int64_t has_open_times) {
    single_diamond_chest_times = has_open_times;
    save();
}

void ShopDbInfo::single_open_once_diamond_chest() {
    ++single_diamond_chest_times;
    save();
}

bool ShopDbInfo::is_purchase_role(double role_id) const {
    // The ids are compared as exact doubles, which is reliable for whole ids of ordinary size.
    return std::find(purchase_roles.begin(), purchase_roles.end(), role_id) != purchase_roles.end();
}

void ShopDbInfo::purchase_role(double role_id) {
    // Nothing is filtered here: buying the same role twice stores its id twice, and
    // is_purchase_role answers the same.
    purchase_roles.push_back(role_id);
    save();
}

void ShopDbInfo::refresh_sell_role_ids(const engine::Array& ids, int64_t timestamp) {
    last_refesh_sell_role_time = timestamp;
    cur_sell_roleiap_ids = ids;
    // Purchases count against the list on sale, so a new list starts with none. All three fields
    // change before the single save, so no half-changed state is written. cur_sell_role_nums is
    // left alone; set_sell_role_nums replaces it.
    purchase_roles.clear();
    save();
}

void ShopDbInfo::clear_purchase_role() {
    purchase_roles.clear();
    save();
}

void ShopDbInfo::set_sell_role_nums(std::vector<int64_t> nums) {
    cur_sell_role_nums = std::move(nums);
    save();
}

void ShopDbInfo::set_ad_chest_timestamp(int64_t gain_time) {
    last_ad_open_chest = gain_time;
    save();
}

bool ShopDbInfo::ad_chest_isfree(int64_t time0stamp) const {
    // The stored time itself is not yet free: with 500 stored, 500 answers false and 501 answers
    // true. A stored 0 is free at any time.
    return last_ad_open_chest == 0 || last_ad_open_chest < time0stamp;
}

bool ShopDbInfo::is_ad_gold_free(int64_t timestamp) const {
    return timestamp == 0 || timestamp > last_ad_gold_time + AD_GOLD_INTERVAL;
}

void ShopDbInfo::set_last_ad_gold_time(int64_t timestamp) {
    last_ad_gold_time = timestamp;
    save();
}

void ShopDbInfo::set_double_diamond_during(int64_t timestamp) {
    double_diamond_finish_timestamp = timestamp;
    save();
}

bool ShopDbInfo::in_double_daimond_during(int64_t timestamp) const {
    if (double_diamond_finish_timestamp == 0) return true;
    const int64_t ahead = double_diamond_finish_timestamp - timestamp;
    // The end is excluded and the window is at most one duration long. With a finish time of 1000
    // and a duration of 300, times 700 to 999 are inside; 1000 leaves 0 ahead and is over, and 699
    // leaves 301, too far ahead to belong to a period of that length.
    return ahead > 0 && ahead <= DOUBLE_DIAMOND_DURATION;
}

void ShopDbInfo::purchase_iap(std::string_view iap) {
    purchase_iaps.emplace_back(iap);
    save();
}

bool ShopDbInfo::is_purchase_iap(std::string_view iap) const {
    return std::find(purchase_iaps.begin(), purchase_iaps.end(), iap) != purchase_iaps.end();
}

void ShopDbInfo::purchase_once() {
    ++purchase_times;
    save();
}

engine::Dictionary ShopDbInfo::serialize() const {
    // The lists are stored as text, not as nested arrays, because stored_list accepts only a
    // string.
    auto text_of = [](engine::Array list) { return engine::json::stringify(std::move(list)); };
    // The keys are the stored format, spelling included: renaming one here alone would leave its
    // old value unread on loading.
    return {
        {"last_ad_open_chest", last_ad_open_chest},
        {"purchase_times", purchase_times},
        {"purchase_roles", text_of(engine::Array(purchase_roles.begin(), purchase_roles.end()))},
        {"single_diamond_chest_times", single_diamond_chest_times},
        {"cur_sell_roleiap_ids", text_of(cur_sell_roleiap_ids)},
        {"last_refesh_sell_role_time", last_refesh_sell_role_time},
        {"purchase_iaps", text_of(engine::Array(purchase_iaps.begin(), purchase_iaps.end()))},
        {"double_diamond_finish_timestamp", double_diamond_finish_timestamp},
        {"last_ad_gold_time", last_ad_gold_time},
        {"chest_diamond_ad_count", chest_diamond_ad_count},
        {"cur_sell_role_nums",
         text_of(engine::Array(cur_sell_role_nums.begin(), cur_sell_role_nums.end()))},
    };
}

void ShopDbInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    // A fresh object supplies the default values, so they are written down only once, in the
    // class.
    const ShopDbInfo defaults;
    merge_duplicates(last_ad_open_chest, stored, "last_ad_open_chest", defaults.last_ad_open_chest);
    merge_duplicates(purchase_times, stored, "purchase_times", defaults.purchase_times);
    merge_duplicates(single_diamond_chest_times, stored, "single_diamond_chest_times",
                     defaults.single_diamond_chest_times);
    merge_duplicates(last_refesh_sell_role_time, stored, "last_refesh_sell_role_time",
                     defaults.last_refesh_sell_role_time);
    merge_duplicates(double_diamond_finish_timestamp, stored, "double_diamond_finish_timestamp",
                     defaults.double_diamond_finish_timestamp);
    merge_duplicates(last_ad_gold_time, stored, "last_ad_gold_time", defaults.last_ad_gold_time);
    merge_duplicates(chest_diamond_ad_count, stored, "chest_diamond_ad_count",
                     defaults.chest_diamond_ad_count);

    // The list is parsed before the field is cleared, so a missing or broken text keeps the
    // current purchases.
    if (auto roles = stored_list(stored, "purchase_roles")) {
        purchase_roles.clear();
        for (const engine::Variant& id : *roles) {
            // Elements of another kind are skipped one by one: the text [1, "x", 3] gives the
            // roles 1 and 3.
            if (id.is_number()) purchase_roles.push_back(id.to_real());
        }
    }
    // This field is itself an engine::Array, so the list is taken whole, with no filter on the
    // kind of its elements.
    if (auto ids = stored_list(stored, "cur_sell_roleiap_ids"))
        cur_sell_roleiap_ids = std::move(*ids);
    if (auto nums = stored_list(stored, "cur_sell_role_nums")) {
        cur_sell_role_nums.clear();
        for (const engine::Variant& num : *nums) {
            if (num.is_number()) cur_sell_role_nums.push_back(num.to_int());
        }
    }
    if (auto iaps = stored_list(stored, "purchase_iaps")) {
        purchase_iaps.clear();
        for (const engine::Variant& iap : *iaps) {
            if (iap.is_string()) purchase_iaps.push_back(iap.as_string());
        }
    }
}

}  // namespace game
