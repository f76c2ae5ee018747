#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/particles/burst_particles.h"

namespace game {

class RecycleParticles;

// The idle emitters of one kind, waiting to be used again: taken from the back, returned to the
// front, so the one idle the longest goes first.
using ParticlesPool = std::vector<engine::Handle<RecycleParticles>>;

// A burst used again and again (the hit sparks): when its "DestroyTimer" runs out, once per
// play, it stops and reports `recycle` with itself instead of being freed. It stays in the scene,
// not emitting, until it is started again. `array` is the pool it belongs to, kept by its owner.
class RecycleParticles : public BurstParticles {
public:
    explicit RecycleParticles(std::string name = "RecycleParticles")
        : BurstParticles(std::move(name)) {}

    ParticlesPool* array = nullptr;

    engine::Signal<RecycleParticles*> recycle;

protected:
    void finished() override {
        set_emitting(false);
        recycle.emit(this);
    }
};

}  // namespace game
