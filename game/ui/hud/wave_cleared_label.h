#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/ui/label.h"

namespace engine {
class Timer;
}

namespace game {

// The text over the arena at a wave's end ("WaveClearedLabel"): "WAVE_CLEARED", or the run's
// outcome, revealed one character per tick of its timer with a short sound.
class WaveClearedLabel : public engine::Label {
public:
    static constexpr double REVEAL_PERIOD = 0.06;

    WaveClearedLabel();

    // One of them, drawn each time, sounds as a character appears.
    std::vector<std::shared_ptr<engine::AudioStream>> character_appearing_sounds;

    // "RUN_WON" when `is_last_wave`, then "RUN_LOST" when `is_run_lost` (so a loss on the last
    // wave reads lost); shows the label and starts revealing it.
    void start(bool is_last_wave = false, bool is_run_lost = false);
    engine::Timer* timer() const { return timer_; }

protected:
    void _ready() override;

private:
    void on_tick();

    engine::Timer* timer_ = nullptr;
    int revealed_ = 0;
};

}  // namespace game
