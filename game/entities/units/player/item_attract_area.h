#pragma once

#include "engine/physics/area2d.h"

namespace engine {
class CollisionShape2D;
}

namespace game {

// The round area within which pickups start flying to the player. Entering the scene it takes
// its radius from the run's `pickup_range` effect: BASE_RADIUS grown by that percentage, never
// below MIN_RADIUS.
class ItemAttractArea : public engine::Area2D {
public:
    static constexpr double BASE_RADIUS = 150.0;
    static constexpr double MIN_RADIUS = 30.0;

    ItemAttractArea();

    double radius() const;

protected:
    void _enter_tree() override;

private:
    engine::CollisionShape2D* shape_ = nullptr;
};

}  // namespace game
