/*
 * Keeps the shop's changing set of role offers in the saved ShopDbInfo. refresh_role_items draws
 * table rows and, for each, an index into that row's amounts and prices; offers() resolves both
 * into what can be shown, and buy() takes a place in that list. The stored ids and indexes are
 * parallel lists matched by place, so they must keep the same length and order. offers_changed is
 * emitted after a draw or a purchase.
 */
#include "game/singletons/shop_role_offers.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// The offer table's row of a stored id; null when the table has none.
const GameDRRoleIap* row_of(const Types& tables, const engine::Variant& id) {
    return id.is_number() ? tables.DTRoleIap.get(id.to_int()) : nullptr;
}

}  // namespace

// Picks an index into a row's n amounts. With n = 5, a plain draw gives 0 to 2, a forced one 0 to
// 4, and a high-quality one 3 or 4.
int64_t ShopRoleOffers::draw_index(int64_t n, bool forced, bool high_quality) {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    if (n <= 0) return 0;
    // With a single amount n - 2 would be -1, so the result is held at 0.
    if (high_quality) return std::max<int64_t>(0, rng.randf() > 0.5 ? n - 2 : n - 1);
    if (forced) return rng.randi_range(0, n - 1);
    // Leaves out the last two amounts; rows with three or fewer therefore always give 0.
    return rng.randi_range(0, std::max<int64_t>(0, n - 3));
}

void ShopRoleOffers::refresh_role_items(bool force_refresh) {
    const auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !app->config() || !other) return;
    const Types& tables = *app->config();
    ShopDbInfo& shop = other->get_ShopDBInfo();
    const int64_t now = app->get_local_timestamp();
    // A stored time of 0 means no draw has been made yet. An empty list also forces a new one,
    // whatever its age.
    const bool due = force_refresh || shop.last_refesh_sell_role_time == 0 ||
                     now > shop.last_refesh_sell_role_time + REFRESH_SECONDS ||
                     shop.cur_sell_roleiap_ids.empty();
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    if (due) {
        std::vector<const GameDRRoleIap*> pool;
        for (const GameDRRoleIap& row : tables.DTRoleIap.get_data_list()) pool.push_back(&row);
        // Only a forced refresh has a high-quality place; -1 matches no place in the loop.
        const int64_t high_place = force_refresh ? rng.randi_range(0, OFFER_COUNT - 1) : -1;
        engine::Array ids;
        std::vector<int64_t> nums;
        for (int64_t place = 0; place < OFFER_COUNT && !pool.empty(); ++place) {
            const size_t pick = rng.pick_index(pool.size());
            const GameDRRoleIap* row = pool[pick];
            // A drawn row leaves the pool, so no row is offered twice. A table with fewer than
            // OFFER_COUNT rows gives fewer offers.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
            ids.push_back(row->id);
            nums.push_back(draw_index(static_cast<int64_t>(row->num.size()), force_refresh,
                                      place == high_place));
        }
        shop.cur_sell_role_nums = std::move(nums);
        shop.refresh_sell_role_ids(ids, now);  // saves the amounts with the rows
        offers_changed.emit();
        return;
    }
    // A record from before the amounts were kept: drawn once, as a plain replacement would.
    if (shop.cur_sell_role_nums.size() != shop.cur_sell_roleiap_ids.size()) {
        std::vector<int64_t> nums;
        for (const engine::Variant& id : shop.cur_sell_roleiap_ids) {
            const GameDRRoleIap* row = row_of(tables, id);
            // An id without a row still adds a 0, which keeps the two lists in step.
            nums.push_back(row ? draw_index(static_cast<int64_t>(row->num.size()), false, false)
                               : 0);
        }
        shop.set_sell_role_nums(std::move(nums));
        offers_changed.emit();
    }
}

std::vector<RoleOffer> ShopRoleOffers::offers() const {
    std::vector<RoleOffer> list;
    const auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !app->config() || !other) return list;
    const ShopDbInfo& shop = other->get_ShopDBInfo();
    for (size_t place = 0; place < shop.cur_sell_roleiap_ids.size(); ++place) {
        RoleOffer offer;
        offer.row = row_of(*app->config(), shop.cur_sell_roleiap_ids[place]);
        // An offer that cannot be resolved is still added, because buy() relies on a list position
        // being the stored place.
        if (!offer.row || offer.row->num.empty()) {
            list.push_back(offer);
            continue;
        }
        // The index is held to the shorter list: with five amounts and four prices, a stored 4
        // becomes 3.
        const size_t last = std::min(offer.row->num.size(), offer.row->price.size()) - 1;
        // A place without a stored index falls back to the first amount, and a negative one is
        // raised to 0.
        const size_t index =
            place < shop.cur_sell_role_nums.size()
                ? std::min(
                      static_cast<size_t>(std::max<int64_t>(0, shop.cur_sell_role_nums[place])),
                      last)
                : 0;
        offer.reward_num = offer.row->num[index];
        offer.price_num = offer.row->price[index];
        // Sales are recorded by roleid, so rows that share one are sold out together.
        offer.sold_out = shop.is_purchase_role(static_cast<double>(offer.row->roleid));
        list.push_back(offer);
    }
    return list;
}

// now must come from the local clock that refresh_role_items stores. The result goes negative once
// the period has passed.
int64_t ShopRoleOffers::seconds_left(int64_t now) const {
    auto* other = service<OtherData>(*this);
    if (!other) return 0;
    return REFRESH_SECONDS - (now - other->get_ShopDBInfo().last_refesh_sell_role_time);
}

bool ShopRoleOffers::buy(int64_t place) {
    // The offers are built afresh from the stored record, so the price and sold-out state are
    // current, not those last shown.
    const std::vector<RoleOffer> list = offers();
    if (place < 0 || place >= static_cast<int64_t>(list.size())) return false;
    const RoleOffer& offer = list[static_cast<size_t>(place)];
    auto* currencies = service<Currencies>(*this);
    auto* other = service<OtherData>(*this);
    auto* rewards = service<RewardManger>(*this);
    // Everything the purchase needs is tested before any diamonds are taken.
    if (!offer.row || offer.sold_out || !currencies || !other || !rewards) return false;
    // The payment is the last step that can refuse; the role is marked as bought only after it
    // succeeds.
    if (!currencies->try_sub_diamond(offer.price_num, true)) return false;
    other->get_ShopDBInfo().purchase_role(static_cast<double>(offer.row->roleid));
    // The tip's claim grants the pieces and saves the player record with the price.
    rewards->ShowRewardTip(offer.row->rewardid, offer.reward_num);
    offers_changed.emit();
    return true;
}

}  // namespace game
