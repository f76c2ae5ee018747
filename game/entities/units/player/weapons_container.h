#pragma once

#include <vector>

#include "engine/scene2d/node2d.h"

namespace game {

class Weapon;

// The player's weapons, as its children, laid out on a ring around it: one weapon alone hangs
// at the layout point "One/Attach1"; n of them sit evenly on a ring of
// BASE_RADIUS + (n - 6) * RADIUS_PER_WEAPON, the first to the right, going clockwise on screen
// (toward positive y), each resting along its own direction.
class WeaponsContainer : public engine::Node2D {
public:
    static constexpr double BASE_RADIUS = 80.0;
    static constexpr double RADIUS_PER_WEAPON = 5.0;
    static constexpr int BASE_COUNT = 6;

    WeaponsContainer();

    void update_weapons_positions(const std::vector<Weapon*>& weapons);
    static double ring_radius(size_t count);

    engine::Node2D* lone_attach_point() const { return attach1_; }

private:
    engine::Node2D* attach1_ = nullptr;
};

}  // namespace game
