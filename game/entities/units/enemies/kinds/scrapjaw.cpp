/*
 * Speeds the boss up on entering state 1; the coefficient adds to the base, 1 + 1.5 = 2.5.
 */
#include "game/entities/units/enemies/kinds/scrapjaw.h"

namespace game {

void Scrapjaw::on_state_changed(int64_t new_state) {
    Boss::on_state_changed(new_state);
    if (new_state == 1) reset_stats(0.0, RAGE_SPEED);
}

}  // namespace game
