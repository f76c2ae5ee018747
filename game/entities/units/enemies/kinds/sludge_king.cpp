/*
 * Looks up a speed coefficient by state number whenever the boss changes state.
 */
#include "game/entities/units/enemies/kinds/sludge_king.h"

#include <iterator>

namespace game {

void SludgeKing::on_state_changed(int64_t new_state) {
    Boss::on_state_changed(new_state);
    // States outside 0 to 2 have no entry and leave the speed as it is.
    if (new_state >= 0 && new_state < static_cast<int64_t>(std::size(PHASE_SPEEDS)))
        reset_stats(0.0, PHASE_SPEEDS[new_state]);
}

}  // namespace game
