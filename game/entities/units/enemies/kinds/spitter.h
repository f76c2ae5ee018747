#pragma once

#include "game/entities/units/enemies/enemy.h"

namespace game {

// Kind 8: spits back. Each hit it takes fires its own attack at once with `proj_chance`,
// whatever its cooldown.
class Spitter : public Enemy {
public:
    explicit Spitter(double size) : Enemy(size, "Spitter") {}

    double proj_chance = 0.25;

    void on_hurt() override;
};

}  // namespace game
