#pragma once

#include <string>

#include "engine/scene2d/particles2d.h"

namespace engine {
class Timer;
}

namespace game {

// A one-shot burst of particles: started, it emits `base_amount` times the effect scale (at
// least 1) at once, and when its "DestroyTimer" runs out (its particles' lifetime) it is done;
// what done means (freed, or kept for the next play) is the kind's own.
class BurstParticles : public engine::Particles2D {
public:
    // The scene's own particle count, which an effect scale shrinks.
    int base_amount = 8;
    std::string texture_path;  // loaded as it enters the tree; none: plain squares

    // Emits afresh from the start, whatever it did before.
    void start(double effect_scale);

    engine::Timer* destroy_timer() const { return destroy_timer_; }

protected:
    explicit BurstParticles(std::string name);

    void _enter_tree() override;
    // The burst's lifetime ran out.
    virtual void finished() = 0;

private:
    engine::Timer* destroy_timer_ = nullptr;
};

}  // namespace game
