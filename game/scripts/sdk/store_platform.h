#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// One payment the store took: its own id, unique for good, and the product it paid for.
struct StoreTransaction {
    std::string id;
    std::string product;
};

// What the game needs of an app store. A store answers on a later frame than the request, never
// inside it. Like a real store it keeps each paid transaction until the game finishes it, and
// delivers the unfinished ones again (`deliver_unfinished`, asked at every start): the game
// finishes a transaction only once its grant is saved. PuchaseManager owns the one in use.
class StorePlatform {
public:
    virtual ~StorePlatform() = default;

    // Asks the player to pay for `product` at its price text.
    virtual void buy(std::string_view product, std::string_view price) = 0;
    virtual void finish(std::string_view transaction_id) = 0;
    virtual void deliver_unfinished() = 0;

    std::function<void(const StoreTransaction&)> on_purchased;
    // The player cancelled, or the payment failed: nothing was paid.
    std::function<void(const std::string& product, bool cancelled)> on_failed;
};

}  // namespace game
