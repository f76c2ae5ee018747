#pragma once

#include <cstdint>

#include "engine/core/node.h"

namespace engine {
class Button;
class Label;
class Timer;
}  // namespace engine

namespace game {

// The run scene "main", loaded once per wave, as it stands until the arena and its units come:
// it shows the wave and its countdown, runs the wave timer, and leads to the next wave, or back
// to the menus after the last one or on the leave button. It already does what the run scene
// owes the services around it: it takes away the fade cover, holds its wave timer through the
// soft pause, and gives the player the developer switches' weapons and items as a spawn would.
class RunScene : public engine::Node {
public:
    static constexpr const char* PATH = "main";

    RunScene();

    engine::Timer* wave_timer() const { return wave_timer_; }
    engine::Label* wave_label() const { return wave_label_; }
    engine::Button* leave_button() const { return leave_; }
    // The wave's length as it runs: the zone's, or 1 s with `instant_waves`.
    double wave_duration() const;
    bool is_last_wave() const;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // What the spawner gives the player at each spawn: the developer weapons every wave, the
    // developer items once per run.
    void add_debug_loadout();
    void on_wave_timeout();
    void back_to_menus();

    engine::Timer* wave_timer_ = nullptr;
    engine::Label* wave_label_ = nullptr;
    engine::Label* countdown_ = nullptr;
    engine::Button* leave_ = nullptr;
};

}  // namespace game
