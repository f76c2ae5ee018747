#pragma once

#include "engine/scene2d/particles2d.h"

namespace game {

// The puffs of dust behind a running character: `emit` while it moves, `stop` when it halts
// (the puffs already out fade on their own).
class RunningSmoke : public engine::Particles2D {
public:
    RunningSmoke();

    void emit() { set_emitting(true); }
    void stop() { set_emitting(false); }
};

}  // namespace game
