#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

// The store. No store platform is reached from here: a purchase asked for is granted at once,
// and `purchase_event` tells the granting services (App, the offer panels) its product id.
class PuchaseManager : public engine::Node {
public:
    static constexpr std::string_view iapId_monthcard1 = "com.morquell.games.kelb.monthcard";
    static constexpr std::string_view iapId_monthcard2 = "com.morquell.games.kelb.advancemonthcard";
    static constexpr std::string_view iapId_noads = "com.morquell.games.kelb.noadspack2";

    PuchaseManager() : engine::Node("PuchaseManager") {}

    void purchase(std::string_view iap_id) { purchase_event.emit(std::string(iap_id)); }

    engine::Signal<std::string> purchase_event;
};

}  // namespace game
