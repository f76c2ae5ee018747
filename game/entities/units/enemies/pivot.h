#pragma once

#include <numbers>
#include <string>

#include "engine/scene2d/node2d.h"

namespace game {

class Entity;

// Turns around its enemy, carrying what hangs on it (sparks, blades), half a turn a second by
// default under the run's enemy speed scaling, in a direction drawn as it first enters the
// tree. It is freed with what it carries when its enemy dies.
class Pivot : public engine::Node2D {
public:
    explicit Pivot(std::string name = "Pivot");

    double rotation_speed = std::numbers::pi;  // radians a second
    int turning = 0;                           // -1 or +1, drawn once

    void _on_Enemy_died(Entity* entity);

protected:
    void _enter_tree() override;
    void _physics_process(double delta) override;
};

}  // namespace game
