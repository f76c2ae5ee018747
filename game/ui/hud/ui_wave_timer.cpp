/*
 * Polls its clock each frame and turns 4.2 seconds left into 5; without a clock, or after a loss,
 * the last text stays.
 */
#include "game/ui/hud/ui_wave_timer.h"

#include <cmath>
#include <string>

namespace game {

UIWaveTimer::UIWaveTimer() : engine::Label("WaveTimerLabel") {
    set_auto_translate(false);
    set_process(true);
}

void UIWaveTimer::_process(double /*delta*/) { update_text(); }

void UIWaveTimer::update_text() {
    const engine::Timer* clock = wave_timer.get();
    if (!clock || is_run_lost) return;
    set_text(std::to_string(static_cast<int64_t>(std::ceil(clock->time_left()))));
}

}  // namespace game
