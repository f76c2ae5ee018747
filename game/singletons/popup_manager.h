#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace game {

// Chooses the panels that greet the player each time the title screen's home page shows, and
// hands them to UI's queue in a fixed order, once the fade cover has left (or after a short
// wait when there is none). For now the zone-unlock panel after a run that opened a zone is
// the only greeting with a panel; the daily popups and the offers come with theirs. At its end
// the return from the weapon selection is marked as read.
class PopupManager : public engine::Node {
public:
    // At most this many offers greet the player in one sequence.
    static constexpr int64_t MAX_COUNTED_POPUPS = 2;
    // The wait before the greetings when no fade cover shows.
    static constexpr double NO_COVER_WAIT = 0.888;

    PopupManager() : engine::Node("PopupManager") {}

    void check_pop_up();
    // Offers the no-ads pack when its day allows it; true when it was queued. The offer comes
    // with its panel: until then none is queued.
    bool check_no_ads() { return false; }
    void add_popup_count() { ++_pop_count; }
    bool can_popup_count() const { return _pop_count < MAX_COUNTED_POPUPS; }

    engine::Signal<> role_pack_unlock;

private:
    engine::Task<> pop_up_sequence();

    int64_t _pop_count = 0;
};

}  // namespace game
