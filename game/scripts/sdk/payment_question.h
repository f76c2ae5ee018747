#pragma once

#include "engine/core/signal.h"
#include "game/singletons/panel_names.h"

namespace game {

// The desktop store's payment question as its stand-in store opens it by name (`NAME`, on the
// "Middle" layer): the product and its price in the message, then `answered` once, true for
// Buy; closed any other way it answers false. The store panel is the one the game shows.
class PaymentQuestion {
public:
    static constexpr const char* NAME = panel_names::STORE;
    static constexpr const char* KEY_PRODUCT = "product";
    static constexpr const char* KEY_PRICE = "price";

    PaymentQuestion() = default;
    PaymentQuestion(const PaymentQuestion&) = delete;
    PaymentQuestion& operator=(const PaymentQuestion&) = delete;
    virtual ~PaymentQuestion() = default;

    engine::Signal<bool> answered;
};

}  // namespace game
