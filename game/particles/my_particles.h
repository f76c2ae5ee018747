#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/particles2d.h"

namespace engine {
class Timer;
}

namespace game {

// A one-shot burst that frees itself: it emits once when started, and when its "DestroyTimer"
// runs out (its particles' lifetime) it reports `destroyed` and goes at the end of the frame.
// The heal, stats-boost, speed-removed and pickup bursts are of this kind.
class MyParticles : public engine::Particles2D {
public:
    explicit MyParticles(std::string name = "MyParticles");

    // The scene's own particle count, which an effect scale shrinks.
    int base_amount = 8;
    std::string texture_path;  // loaded as it enters the tree; none: plain squares

    // Emits `base_amount` times the scale (at least 1) from the start.
    void start(double effect_scale);

    engine::Timer* destroy_timer() const { return destroy_timer_; }

    engine::Signal<> destroyed;

protected:
    void _enter_tree() override;

private:
    void _on_DestroyTimer_timeout();

    engine::Timer* destroy_timer_ = nullptr;
};

}  // namespace game
