#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/math/vector2.h"
#include "game/entities/behavior.h"

namespace engine {
class Tween;
}

namespace game {

class Weapon;

// How a weapon attacks, as its child "ShootingBehavior". The base attacks not at all. An attack
// runs as a routine of this node through tweens of the weapon's sprite, so it ends with the
// weapon; the weapon counts as attacking from its start to its last move.
class WeaponShootingBehavior : public Behavior {
public:
    WeaponShootingBehavior() : Behavior("ShootingBehavior") {}

    Weapon* weapon() const;
    // Starts an attack at a target `distance` pixels away.
    virtual void shoot(double /*distance*/) {}

protected:
    // Plays one of the effective numbers' shooting sounds (none when the list is empty).
    void play_shooting_sound() const;
    // A move of the sprite to `to` (and, with `turn_to`, a turn) over `seconds`; exponential
    // easing out unless `linear`. Awaited, it resumes once the move is complete.
    std::shared_ptr<engine::Tween> move_sprite(engine::Vector2 to, double seconds,
                                               bool linear = false,
                                               const double* turn_to = nullptr) const;
};

}  // namespace game
