#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

// Chooses the panels that greet the player each time the title screen's home page shows, and
// hands them to UI's queue in a fixed order. For now it greets with none: the sequence only
// starts its count afresh and marks the return from the weapon selection as read; the daily
// popups, the zone unlock, the offers and the guides come with their panels.
class PopupManager : public engine::Node {
public:
    // At most this many offers greet the player in one sequence.
    static constexpr int64_t MAX_COUNTED_POPUPS = 2;

    PopupManager() : engine::Node("PopupManager") {}

    void check_pop_up();
    // Offers the no-ads pack when its day allows it; true when it was queued. The offer comes
    // with its panel: until then none is queued.
    bool check_no_ads() { return false; }
    void add_popup_count() { ++_pop_count; }
    bool can_popup_count() const { return _pop_count < MAX_COUNTED_POPUPS; }

    engine::Signal<> role_pack_unlock;

private:
    int64_t _pop_count = 0;
};

}  // namespace game
