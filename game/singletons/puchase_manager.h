#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace game {

class StorePlatform;
struct GameDRIap;
struct StoreTransaction;

// The one door to in-app purchases. A screen shows `get_price` of its product, calls `purchase`
// and acts on `purchase_event` with its own product only. The payment is the store's (the
// desktop stand-in DesktopStore in every build, failing every payment with the debug service's
// `store_fails`), which answers on a later frame: `purchase_event` comes after `purchase` has
// returned, and a cancelled or failed payment broadcasts and counts nothing.
//
// Each paid transaction is granted once: its id goes into the player record's
// `granted_transactions`, `purchase_event` lets App grant centrally (every grant saves what it
// gives), the challenge and daily-task "PAY_COUNT" count once after every listener, the player
// record is saved with the transaction's id, and only then is the transaction finished at the
// store. A transaction the store delivers again (the game stopped before it was finished) is
// finished without a second grant or count. A product the store table lacks is refused with one
// line.
class PuchaseManager : public engine::Node {
public:
    static constexpr std::string_view iapId_monthcard1 = "com.morquell.games.kelb.monthcard";
    static constexpr std::string_view iapId_monthcard2 = "com.morquell.games.kelb.advancemonthcard";
    static constexpr std::string_view iapId_noads = "com.morquell.games.kelb.noadspack2";
    // The granted transactions the player record remembers; a store delivers again only the
    // last few.
    static constexpr size_t GRANTED_TRANSACTIONS_KEPT = 200;

    PuchaseManager();
    ~PuchaseManager() override;

    // Asks the store for the product; returns at once.
    void purchase(std::string_view iapID);
    // Broadcasts one paid product and counts it.
    void send_purchase(std::string_view iapID);
    // The product's row of the store table; null when it has none.
    const GameDRIap* get_driap(std::string_view iapID) const;
    // The row's price text as it stands; "" without a row.
    std::string get_price(std::string_view iap) const;

    StorePlatform* store() const { return store_; }

    engine::Signal<std::string> purchase_event;
    // The player cancelled or the payment failed.
    engine::Signal<std::string> purchase_failed;

protected:
    void _ready() override;

private:
    void on_store_purchased(const StoreTransaction& paid);
    void on_store_failed(const std::string& product, bool cancelled);
    engine::Task<> deliver_unfinished_next_frame();

    StorePlatform* store_ = nullptr;
};

}  // namespace game
