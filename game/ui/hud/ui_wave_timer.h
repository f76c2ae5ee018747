#pragma once

#include "engine/core/object.h"
#include "engine/core/timer.h"
#include "engine/ui/label.h"

namespace game {

// The HUD's countdown ("WaveTimerLabel"): every frame, while it has a clock and the run is not
// lost, the clock's seconds left rounded up.
class UIWaveTimer : public engine::Label {
public:
    UIWaveTimer();

    engine::Handle<engine::Timer> wave_timer;
    bool is_run_lost = false;

    // What `_process` shows each frame; also called when the clock is given, so that a wave
    // that starts held (under a tutorial's overlay) shows its length at once.
    void update_text();

protected:
    void _process(double delta) override;
};

}  // namespace game
