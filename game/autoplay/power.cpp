/*
 * Tells the title screen's choice and the pilot's wait whether the power in hand starts a run, or
 * crystals could buy more; a missing service means no.
 */
#include "game/singletons/power.h"

#include "game/autoplay/choices.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/service_access.h"

namespace game {

bool power_pays_a_run(const engine::Node& in_game) {
    const auto* players = service<PlayerData>(in_game);
    return players && players->get_power_info().power >= Power::START_GAME_POWER;
}

bool crystals_pay_for_power(const engine::Node& in_game) {
    const auto* power = service<Power>(in_game);
    const auto* players = service<PlayerData>(in_game);
    if (!power || !players) return false;
    // At the buy cap no number of crystals helps; below it, the exact price is enough.
    return players->get_power_info().diamond_buy_count < Power::MAX_DIAMOND_BUY_COUNT &&
           players->getPlayer().diamond >= power->get_power_price();
}

}  // namespace game
