/*
 * Counts the wave down and, near its end, runs a child timer whose timeouts play the tick sounds
 * and announce the first tick.
 */
#include "game/main/wave_timer.h"

#include <cmath>

#include "engine/engine.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager.h"

namespace game {

WaveTimer::WaveTimer() : engine::Timer("WaveTimer") {
    one_shot = true;
    set_process_callback(Callback::PHYSICS);
    tick_timer = add_new<engine::Timer>("TickTimer");
    tick_timer->wait_time = TICK_PERIOD;
    tick_timer->set_process_callback(Callback::PHYSICS);
    timeout.connect(this, &WaveTimer::_on_WaveTimer_timeout);
    tick_timer->timeout.connect(this, &WaveTimer::_on_TickTimer_timeout);
    set_physics_process(true);
}

void WaveTimer::_physics_process(double /*delta*/) {
    tick_timer->paused = paused;
    const double left = time_left();
    // At 6.6 left the value rounds to 7 and nothing starts; at 6.4 it rounds to 6 and ticking
    // begins. Without the is_stopped test each physics step would restart the period and no tick
    // would ever come.
    if (std::round(left) < TICK_FROM && left > TICK_UNTIL && tick_timer->is_stopped())
        tick_timer->start();
}

void WaveTimer::_on_WaveTimer_timeout() { tick_timer->stop(); }

void WaveTimer::_on_TickTimer_timeout() {
    auto* sounds = service<SoundManager>(*this);
    if (sounds && !tick_sounds.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(tick_sounds.size());
        sounds->play(tick_sounds[pick], 0.0, TICK_PITCH_RAND, true);
    }
    if (signalled) return;
    signalled = true;
    tick_started.emit();
}

}  // namespace game
