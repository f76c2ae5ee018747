// App's diamonds: the player's power crystals.
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/seven_day_manager.h"

namespace game {

void App::add_diamond(int64_t num, bool /*play_anim*/) {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    players->getPlayer().diamond += num;
    if (num > 0) {
        // The fly-in to the top bar comes with the reward animations.
        if (auto* seven_day = service<SevenDayManager>(*this))
            seven_day->trigger_task_event("DIAMOND_2", num);
    } else if (num < 0) {
        diamond_changed_event.emit(num);
        if (auto* challenges = service<ChallengeManager>(*this))
            challenges->trigger_challenge_event("DIAMOND", -num);
    }
}

}  // namespace game
