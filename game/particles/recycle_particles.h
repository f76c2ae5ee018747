#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene2d/particles2d.h"

namespace engine {
class Timer;
}

namespace game {

class RecycleParticles;

// The idle emitters of one kind, waiting to be used again: taken from the back, returned to the
// front, so the one idle the longest goes first.
using ParticlesPool = std::vector<engine::Handle<RecycleParticles>>;

// A burst used again and again (the hit sparks): when its "DestroyTimer" runs out, once per
// play, it stops and reports `recycle` with itself instead of being freed. It stays in the scene,
// not emitting, until it is started again. `array` is the pool it belongs to, kept by its owner.
class RecycleParticles : public engine::Particles2D {
public:
    explicit RecycleParticles(std::string name = "RecycleParticles");

    int base_amount = 8;
    std::string texture_path;  // loaded as it enters the tree; none: plain squares
    ParticlesPool* array = nullptr;

    // Emits `base_amount` times the scale (at least 1) afresh, whatever it did before.
    void start(double effect_scale);

    engine::Timer* destroy_timer() const { return destroy_timer_; }

    engine::Signal<RecycleParticles*> recycle;

protected:
    void _enter_tree() override;

private:
    void _on_DestroyTimer_timeout();

    engine::Timer* destroy_timer_ = nullptr;
};

}  // namespace game
