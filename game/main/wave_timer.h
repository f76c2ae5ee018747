#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"

namespace game {

// The run scene's wave clock "WaveTimer": a one-shot countdown, in physics steps, started with
// the wave's length in seconds; the wave manager and the spawner read its length and time left.
// In the wave's last seconds (below 6.5 left, rounded) its child "TickTimer" ticks once a
// second with one of `tick_sounds`; the first tick of the wave emits `tick_started`. The ticks
// stand still while the clock is paused and stop when it runs out.
class WaveTimer : public engine::Timer {
public:
    // Ticking starts once the time left, rounded to whole seconds, is below this...
    static constexpr double TICK_FROM = 7;
    // ...and while more than this is left.
    static constexpr double TICK_UNTIL = 0.1;
    static constexpr double TICK_PERIOD = 1.0;
    static constexpr double TICK_PITCH_RAND = 0.1;

    WaveTimer();

    std::vector<std::shared_ptr<engine::AudioStream>> tick_sounds;
    engine::Timer* tick_timer = nullptr;
    // Whether `tick_started` was emitted in this wave.
    bool signalled = false;

    engine::Signal<> tick_started;

protected:
    void _physics_process(double delta) override;

private:
    void _on_WaveTimer_timeout();
    void _on_TickTimer_timeout();
};

}  // namespace game
