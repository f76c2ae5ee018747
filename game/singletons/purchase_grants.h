#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/rewards/reward_entry.h"

namespace game {

class AchievementInfo;

// What the store's products grant when the store reports one taken, and the first-charge gift.
// Every grant saves what it gives before it returns. App starts it (`purchase_init`).
class PurchaseGrants : public engine::Node {
public:
    static constexpr std::string_view GROWTH_GIFT = "com.morquell.games.kelb.growthgift";
    static constexpr std::string_view GROWTH_GIFT_2 = "com.morquell.games.kelb.advancegrowthgift";
    static constexpr std::string_view DIALY_GIFT_IAP = "com.morquell.games.kelb.dailypack";
    static constexpr std::string_view ROLE_PACK_1 = "com.morquell.games.kelb.heropack0";
    static constexpr std::string_view ROLE_PACK_2 = "com.morquell.games.kelb.heropack1";
    static constexpr std::string_view ROLE_PACK_3 = "com.morquell.games.kelb.heropack2";
    static constexpr std::string_view ROLE_PACK_4 = "com.morquell.games.kelb.johnpack";
    // Role pack 4 is pieces of one character.
    static constexpr int64_t ROLE_PACK_4_CHARACTER = 10004;
    static constexpr int64_t ROLE_PACK_4_PIECES = 80;
    // The first-charge gift: its gift row, then its character or these pieces of it.
    static constexpr int64_t FIRST_CHARGE_GIFT_ID = 1001;
    static constexpr int64_t FIRST_CHARGE_CHARACTER = 10013;
    static constexpr int64_t FIRST_CHARGE_PIECES = 30;
    // The no-ads pack's robot, or these pieces of it.
    static constexpr int64_t NO_ADS_CHARACTER = 10022;
    static constexpr int64_t NO_ADS_PIECES = 30;

    // A reward shown for a grant: reward id and amount.
    using RewardRow = std::pair<int64_t, int64_t>;
    using RewardList = std::vector<RewardRow>;

    PurchaseGrants() : engine::Node("PurchaseGrants") {}

    // Start-up step: keeps the tables, binds the one-time purchase record and listens to the
    // store's grants.
    void purchase_init(const Types& tables);
    // Grants one product the store reports as taken, by these tests in turn: the growth fund's
    // paid tracks (their flags, which the fund pays by), the daily pack (flagged for the day),
    // the role packs, the month cards, no-ads, a zone pack not yet granted, and a diamond row of
    // the currency shop (`send_diamond_iap`); then saves the other data and the player record.
    // An unknown product only saves.
    void on_purchase_handler(const std::string& iap_id);
    // A diamond row: its diamonds with the fly-in, doubled while the first days' window runs
    // (`in_double_daimond_during`) for a row not bought before; the row is recorded bought and
    // the purchase counted in `purchase_times`, whichever screen sold it.
    void send_diamond_iap(const GameDRIap& row);
    // A pack's gold and diamonds with their fly-ins and its random pieces (a zone pack's count
    // is lottery keys instead); the rewards as a tip shows them.
    RewardList send_gift_iap(const std::string& iap_id);
    // No more interstitials, for good, with the "NO_ADS_PURCHASED" toast, and the pack's robot
    // (or 30 of its pieces when it is built).
    void send_noads_pack(const std::string& iap_id);
    // A role pack's currencies, random pieces and characters; marks it bought (saved) and emits
    // `role_pack_bought`. The rewards as a tip shows them.
    RewardList send_role_pack(const std::string& iap_id);
    // A pack's character: unlocked when locked ({character reward, 1}), else 40 pieces of it
    // ({piece reward, 40}).
    RewardRow send_role_reward(int64_t character_id, int64_t role_reward_id, int64_t role_piece_id);
    // The gift table's row; null when none.
    const GameDRGift* get_gift_config(int64_t id) const;
    // The first-charge gift, once something was bought: gift row 1001, then character 10013
    // unlocked, or 30 of its pieces when it is; marks it taken (saved) and emits
    // `home_ui_reward_gain("charge_gift")`. False, granting nothing, when not due. The rows are
    // granted unannounced and listed in `shown` for a tip to fly in.
    bool get_frist_charge(RewardEntries* shown = nullptr);

    engine::Signal<std::string> home_ui_reward_gain;  // "charge_gift" or "daily_piece"
    engine::Signal<std::string> role_pack_bought;     // the pack's product id

private:
    // Adds `pieces` random pieces and lists each character's share.
    void grant_random_pieces(int64_t pieces, RewardList& shown);
    void save_player() const;

    const Types* config_ = nullptr;  // App's tables, from the start-up on
    AchievementInfo* one_times_iap_info_ = nullptr;
};

}  // namespace game
