// App's short invincibility after a revive, which the player's shield follows.
#include "engine/core/timer.h"
#include "game/singletons/app.h"

namespace game {

void App::enable_invincible() {
    is_enable_invincible = true;
    player_invincible_change.emit(true);
}

void App::disbale_invincible() {
    is_enable_invincible = false;
    player_invincible_change.emit(false);
}

void App::start_invincible_timer(double duration) {
    // The timeout is connected once, when App is made.
    reive_timer_->stop();
    reive_timer_->start(duration);
    enable_invincible();
}

}  // namespace game
