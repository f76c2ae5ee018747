/*
 * Carries a purchase from the request to the store and back to the game. purchase() hands a known
 * product to the store, which answers later through two callbacks; a paid answer is announced on
 * purchase_event and a failed one on purchase_failed. The ids of granted transactions are kept in
 * the player record, so a transaction the store delivers twice is announced once.
 */
#include "game/singletons/puchase_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "game/scripts/gen/types.h"
#include "game/scripts/sdk/desktop_store.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

PuchaseManager::PuchaseManager() : engine::Node("PuchaseManager") {
    // The store answers over a paused run too (the revive offer's crystals).
    set_process_mode(engine::ProcessMode::ALWAYS);
}

PuchaseManager::~PuchaseManager() = default;

void PuchaseManager::_ready() {
    const auto* debug = service<DebugService>(*this);
    // The node tree owns the store as a child; store_ only points to it.
    auto* desktop = add_child(std::make_unique<DesktopStore>(debug && debug->store_fails));
    store_ = desktop;
    // Both callbacks are in place before the store is asked for unfinished transactions.
    store_->on_purchased = [this](const StoreTransaction& paid) { on_store_purchased(paid); };
    store_->on_failed = [this](const std::string& product, bool cancelled) {
        on_store_failed(product, cancelled);
    };
    // Once every service has started, the grants' among them.
    start(deliver_unfinished_next_frame());
}

// Waits one idle frame so that listeners can connect first. Delivered sooner, a transaction could
// be recorded and finished with nobody hearing its event.
engine::Task<> PuchaseManager::deliver_unfinished_next_frame() {
    co_await engine::wait_idle_frame(this);
    store_->deliver_unfinished();
}

// Null without App, without its config or without the row. Purchase and grant both use it as the
// test of whether a product is known.
const GameDRIap* PuchaseManager::get_driap(std::string_view iapID) const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->DTIap.get(std::string(iapID)) : nullptr;
}

std::string PuchaseManager::get_price(std::string_view iap) const {
    const GameDRIap* row = get_driap(iap);
    return row ? row->price : std::string();
}

void PuchaseManager::purchase(std::string_view iapID) {
    auto& log = engine_of(*this).log();
    log.print("PurchaseManager purchase: " + std::string(iapID));
    if (!get_driap(iapID)) {
        log.print("PurchaseManager: the store table has no product " + std::string(iapID) +
                  "; the purchase is refused");
        return;
    }
    store_->buy(iapID, get_price(iapID));
}

// Only announces and counts the payment; it neither records the transaction nor finishes it at the
// store.
void PuchaseManager::send_purchase(std::string_view iapID) {
    engine_of(*this).log().print("PurchaseManager send_purchase " + std::string(iapID));
    purchase_event.emit(std::string(iapID));
    if (auto* goals = service<ChallengeManager>(*this)) {
        goals->trigger_challenge_event("PAY_COUNT", 1);
        goals->trigger_task_daily_event("PAY_COUNT", 1);
    }
}

// The order is record the id, announce, save, finish. If the game stops before any save, the
// record holds neither id nor grant and the store still has the transaction to deliver. If it
// stops between save and finish, the next delivery finds the id and only finishes.
void PuchaseManager::on_store_purchased(const StoreTransaction& paid) {
    auto& log = engine_of(*this).log();
    auto& players = required_service<PlayerData>(*this);
    auto& granted = players.getPlayer().granted_transactions;
    if (std::find(granted.begin(), granted.end(), paid.id) != granted.end()) {
        log.print("PurchaseManager: transaction " + paid.id + " was granted already");
        // Finished again, since an earlier finish may not have been reached.
        store_->finish(paid.id);
        return;
    }
    if (!get_driap(paid.product)) {
        // Kept at the store: a later version that knows the product grants it.
        log.print("PurchaseManager: the store table has no product " + paid.product +
                  "; transaction " + paid.id + " is not granted");
        return;
    }
    // Added before the announcement, so a save made by a listener already contains the id.
    granted.push_back(paid.id);
    // New ids go to the back, so the oldest are dropped from the front. The size test keeps the
    // end of the erased range from falling before the beginning.
    if (granted.size() > GRANTED_TRANSACTIONS_KEPT)
        granted.erase(granted.begin(), granted.end() - GRANTED_TRANSACTIONS_KEPT);
    send_purchase(paid.product);
    players.save();
    store_->finish(paid.id);
}

void PuchaseManager::on_store_failed(const std::string& product, bool cancelled) {
    engine_of(*this).log().print(std::string("PurchaseManager purchase ") +
                                 (cancelled ? "cancelled: " : "failed: ") + product);
    if (!cancelled) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("PURCHASE_FAILED"));
    }
    // Sent for cancelled purchases too, though only real failures show a message. The signal
    // carries just the product, so listeners cannot tell the two apart.
    purchase_failed.emit(product);
}

}  // namespace game
