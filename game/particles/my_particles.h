#pragma once

#include <string>
#include <utility>

#include "engine/core/signal.h"
#include "game/particles/burst_particles.h"

namespace game {

// A one-shot burst that frees itself: it emits once when started, and when its "DestroyTimer"
// runs out (its particles' lifetime) it reports `destroyed` and goes at the end of the frame.
// The heal, stats-boost, speed-removed and pickup bursts are of this kind.
class MyParticles : public BurstParticles {
public:
    explicit MyParticles(std::string name = "MyParticles") : BurstParticles(std::move(name)) {}

    engine::Signal<> destroyed;

protected:
    void finished() override {
        destroyed.emit();
        queue_free();
    }
};

}  // namespace game
