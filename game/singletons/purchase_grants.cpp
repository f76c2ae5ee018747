/*
 * Turns a product id announced by `purchase_event` into currencies, pieces, characters and saved
 * flags. `purchase_init` has to run first: it hands over the tables and connects
 * `on_purchase_handler`, which returns at once without them. The handler passes the id through a
 * row of independent tests, each leading to its own grant method, and saves both data stores at
 * the end. The pack methods also return the rewards they gave, so that a screen can list them. The
 * first-charge gift is a separate path that a caller asks for, and it depends on the purchase
 * count `send_diamond_iap` keeps.
 */
#include "game/singletons/purchase_grants.h"

#include "engine/engine.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr int64_t IAP_TYPE_DIAMOND = 0;
constexpr int64_t BUY_TYPE_AD = 0;
// Unlock statuses below this count as still locked: 0 or 1 leads to an unlock, 2 or more to pieces
// instead.
constexpr int64_t UNLOCKED = 2;

bool is_role_pack(std::string_view iap_id) {
    return iap_id == PurchaseGrants::ROLE_PACK_1 || iap_id == PurchaseGrants::ROLE_PACK_2 ||
           iap_id == PurchaseGrants::ROLE_PACK_3 || iap_id == PurchaseGrants::ROLE_PACK_4;
}

}  // namespace

void PurchaseGrants::save_player() const {
    if (auto* players = service<PlayerData>(*this)) players->save();
}

// Only the address of `tables` is kept, so the tables must outlive this node.
void PurchaseGrants::purchase_init(const Types& tables) {
    config_ = &tables;
    if (auto* other = service<OtherData>(*this))
        one_times_iap_info_ = &other->get_OneTimesIapInfo();
    auto* store = service<PuchaseManager>(*this);
    if (!store) return;
    store->purchase_event.connect(this, &PurchaseGrants::on_purchase_handler);
}

// The tests are not exclusive, so one id may pass several of them. `row` is null for an id the
// table lacks; only the diamond test reads it here, and the gift and role-pack methods look the
// row up again themselves.
void PurchaseGrants::on_purchase_handler(const std::string& iap_id) {
    auto* other = service<OtherData>(*this);
    if (!other || !config_) return;
    const GameDRIap* row = config_->DTIap.get(iap_id);
    // Nothing is paid out here for the two growth gifts; only the flag is set and saved.
    if (iap_id == GROWTH_GIFT || iap_id == GROWTH_GIFT_2) {
        other->get_FundInfo().set_gained(iap_id);
        other->save();
    }
    if (iap_id == DIALY_GIFT_IAP) {
        other->get_GiftDBInfo().puchased_dialy_gift = true;
        send_gift_iap(iap_id);
    }
    if (is_role_pack(iap_id)) send_role_pack(iap_id);
    auto* cards = service<MonthCards>(*this);
    if (cards &&
        (iap_id == PuchaseManager::iapId_monthcard1 || iap_id == PuchaseManager::iapId_monthcard2))
        cards->enable_monthcard(iap_id, true);
    if (iap_id == PuchaseManager::iapId_noads) send_noads_pack(iap_id);
    // The prefix is searched for anywhere in the id, not just at its start. `send_gift_iap` makes
    // the same test to pay the pieces as lottery keys.
    if (iap_id.find(DangerPackManager::ZONE_PACK_PREFIX) != std::string::npos) {
        auto* packs = service<DangerPackManager>(*this);
        // A zone pack already marked as gained gives nothing more, so a repeated id falls through
        // to the saves below.
        if (packs && !packs->isGained_danger_pack_by_key(iap_id)) {
            send_gift_iap(iap_id);
            packs->gain_danger_pack(iap_id);
        }
    }
    // Both conditions matter: a diamond row whose `buyType` is 0 gets no diamonds from this
    // handler.
    if (row && row->iap_type == IAP_TYPE_DIAMOND && row->buyType != BUY_TYPE_AD)
        send_diamond_iap(*row);
    // These closing saves cover the steps that do not save for themselves, such as the daily-pack
    // flag and the shop record changed by `send_diamond_iap`.
    other->save();
    save_player();
}

void PurchaseGrants::send_diamond_iap(const GameDRIap& row) {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    ShopDbInfo& shop = other->get_ShopDBInfo();
    const std::string id = row.id;
    // Doubled while the first days' window runs, once per row.
    const MetaClock* clock = service<MetaClock>(*this);
    // Without a clock the window is tested against time 0.
    const int64_t now = clock ? clock->now() : 0;
    // Worked out before `purchase_iap` records the row; the other way round the row would already
    // count as bought and would not be doubled. A row of 60 diamonds bought twice inside the
    // window gives 120, then 60.
    const int64_t multiple =
        shop.in_double_daimond_during(now) && !shop.is_purchase_iap(id) ? 2 : 1;
    shop.purchase_iap(id);
    if (auto* currencies = service<Currencies>(*this))
        currencies->add_diamond(row.diamond * multiple);
    shop.purchase_once();
}

// Needs both the row and Currencies; when either is absent nothing is granted and the list is
// empty. Amounts of 0 or less are skipped, so a row with 500 gold, 0 diamonds and 3 pieces lists
// the gold first and then only the piece rewards.
PurchaseGrants::RewardList PurchaseGrants::send_gift_iap(const std::string& iap_id) {
    RewardList shown;
    const GameDRIap* row = config_ ? config_->DTIap.get(iap_id) : nullptr;
    auto* currencies = service<Currencies>(*this);
    if (!row || !currencies) return shown;
    const int64_t gold = row->gold;
    const int64_t diamonds = row->diamond;
    const int64_t pieces = row->pieces;
    if (gold > 0) {
        currencies->add_gold(gold);
        shown.push_back({Currencies::REWARD_ID_GOLD, gold});
    }
    if (diamonds > 0) {
        currencies->add_diamond(diamonds);
        shown.push_back({Currencies::REWARD_ID_DIAMOND, diamonds});
    }
    if (pieces > 0 && iap_id.find(DangerPackManager::ZONE_PACK_PREFIX) != std::string::npos) {
        // A zone pack's count is lottery keys.
        if (auto* rewards = service<RewardManger>(*this))
            rewards->gain_reward_by_id(RewardManger::REWARD_ID_LOTTERY_KEY, pieces, false);
        shown.push_back({RewardManger::REWARD_ID_LOTTERY_KEY, pieces});
    } else if (pieces > 0) {
        grant_random_pieces(pieces, shown);
    }
    return shown;
}

// `generate_random_pieces` decides how the total is split between characters. Each share is added
// to the player and appended to `shown` under the character's piece reward id, after whatever the
// caller has listed. Without Characters, `shown` stays as it was.
void PurchaseGrants::grant_random_pieces(int64_t pieces, RewardList& shown) {
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    for (const auto& [character, count] : characters->generate_random_pieces(pieces)) {
        characters->add_chracter_pieces(character, count);
        shown.push_back({Characters::characterid_to_rewardpieceid(character), count});
    }
}

void PurchaseGrants::send_noads_pack(const std::string& /*iap_id*/) {
    if (auto* ui = service<UI>(*this))
        ui->show_tip_message(engine_of(*this).translation().tr("NO_ADS_PURCHASED"));
    auto* other = service<OtherData>(*this);
    if (!other) return;
    // Set and saved before Characters is looked up, so the ad flag is kept even when no character
    // can be granted. The robot's part is followed by no player save here; `on_purchase_handler`
    // makes that one after its tests.
    other->get_GiftDBInfo().puchased_no_ads = true;
    other->save();
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    if (characters->get_unlock_status(NO_ADS_CHARACTER) < UNLOCKED) {
        characters->character_evoluation_direct(NO_ADS_CHARACTER);
    } else {
        characters->add_chracter_pieces(NO_ADS_CHARACTER, NO_ADS_PIECES);
    }
}

PurchaseGrants::RewardList PurchaseGrants::send_role_pack(const std::string& iap_id) {
    RewardList shown;
    const GameDRIap* row = config_ ? config_->DTIap.get(iap_id) : nullptr;
    // The random pieces sit in this block too, so they need the row and Currencies as much as the
    // gold and diamonds do. The characters further down depend on neither.
    if (auto* currencies = service<Currencies>(*this); row && currencies) {
        const int64_t diamonds = row->diamond;
        const int64_t gold = row->gold;
        if (diamonds > 0) {
            currencies->add_diamond(diamonds);
            shown.push_back({Currencies::REWARD_ID_DIAMOND, diamonds});
        }
        if (gold > 0) {
            currencies->add_gold(gold);
            shown.push_back({Currencies::REWARD_ID_GOLD, gold});
        }
        if (row->pieces > 0) grant_random_pieces(row->pieces, shown);
    }
    if (iap_id == ROLE_PACK_1) shown.push_back(send_role_reward(10005, 41004, 31004));
    if (iap_id == ROLE_PACK_2) shown.push_back(send_role_reward(10003, 41002, 31002));
    // Each character is settled on its own. With 10007 already owned and the other two locked, the
    // rows are {31006, 40}, {41007, 1} and {41008, 1}.
    if (iap_id == ROLE_PACK_3) {
        shown.push_back(send_role_reward(10007, 41006, 31006));
        shown.push_back(send_role_reward(10008, 41007, 31007));
        shown.push_back(send_role_reward(10009, 41008, 31008));
    }
    auto* characters = service<Characters>(*this);
    // Unlike the other three packs, this one gives pieces whether or not the character is
    // unlocked.
    if (iap_id == ROLE_PACK_4 && characters) {
        characters->add_chracter_pieces(ROLE_PACK_4_CHARACTER, ROLE_PACK_4_PIECES);
        shown.push_back(
            {Characters::characterid_to_rewardpieceid(ROLE_PACK_4_CHARACTER), ROLE_PACK_4_PIECES});
    }
    // Marked and saved before the signal goes out, so listeners of `role_pack_bought` already find
    // the pack recorded.
    if (auto* other = service<OtherData>(*this)) {
        other->get_RolePackInfo().set_stat_event(iap_id, 1, true);
        other->save();
    }
    role_pack_bought.emit(iap_id);
    return shown;
}

PurchaseGrants::RewardRow PurchaseGrants::send_role_reward(int64_t character_id,
                                                           int64_t role_reward_id,
                                                           int64_t role_piece_id) {
    auto* characters = service<Characters>(*this);
    if (!characters) return {};
    // Quality 0 is what counts as locked here, while the no-ads pack and the first-charge gift go
    // by `get_unlock_status`. The returned row names the character's reward id after an unlock and
    // its piece id otherwise.
    if (characters->get_character_current_quality(character_id) == 0) {
        characters->character_evoluation_direct(character_id);
        return {role_reward_id, 1};
    }
    characters->add_chracter_pieces(character_id, Characters::ROLE_SWITCH_PIECE_COUNT);
    return {role_piece_id, Characters::ROLE_SWITCH_PIECE_COUNT};
}

const GameDRGift* PurchaseGrants::get_gift_config(int64_t id) const {
    if (!config_) return nullptr;
    // A scan from the front, so the first row with the id wins.
    for (const GameDRGift& row : config_->DTGift.get_data_list()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

bool PurchaseGrants::get_frist_charge(RewardEntries* shown) {
    auto* other = service<OtherData>(*this);
    if (!other) return false;
    GiftDbInfo& gifts = other->get_GiftDBInfo();
    // Due only while not yet taken and after at least one counted purchase. Within this class
    // `send_diamond_iap` is what counts one, so a pack or month card alone does not make the gift
    // due through these methods.
    if (gifts.is_get_frist_charge || other->get_ShopDBInfo().purchase_times <= 0) return false;
    // Marked as taken before anything is handed out, so a listener of the signal below that asks
    // again is refused.
    gifts.get_frist_charge();
    RewardEntries granted;
    // A missing gift row or reward service skips just the table's rewards; the character part
    // still follows.
    if (const GameDRGift* gift = get_gift_config(FIRST_CHARGE_GIFT_ID)) {
        if (auto* rewards = service<RewardManger>(*this)) {
            for (const ItemItemExchange& entry : gift->rewardinfos) {
                rewards->gain_reward_by_id(entry.id, entry.num, false, false);
                granted.push_back({entry.id, entry.num});
            }
        }
    }
    // Listeners run before the character is granted and before the player record is saved, so they
    // should not expect to see either yet.
    home_ui_reward_gain.emit("charge_gift");
    if (auto* characters = service<Characters>(*this)) {
        // The two outcomes use different reward ids: the character's own id with amount 1 for an
        // unlock, its piece id with 30 otherwise.
        if (characters->get_unlock_status(FIRST_CHARGE_CHARACTER) < UNLOCKED) {
            characters->character_evoluation_direct(FIRST_CHARGE_CHARACTER);
            granted.push_back({Characters::characterid_to_rewardid(FIRST_CHARGE_CHARACTER), 1});
        } else {
            characters->add_chracter_pieces(FIRST_CHARGE_CHARACTER, FIRST_CHARGE_PIECES);
            granted.push_back({Characters::characterid_to_rewardpieceid(FIRST_CHARGE_CHARACTER),
                               FIRST_CHARGE_PIECES});
        }
    }
    save_player();
    // Written only on success; a false return leaves the caller's list untouched.
    if (shown) *shown = std::move(granted);
    return true;
}

}  // namespace game
