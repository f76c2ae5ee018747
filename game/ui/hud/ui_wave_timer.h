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

protected:
    void _process(double delta) override;
};

}  // namespace game
