/*
 * Places weapons in the order given, so the position of a weapon in the list decides its slot; the
 * layout has to be run again when the list changes.
 */
#include "game/entities/units/player/weapons_container.h"

#include <cmath>
#include <numbers>

#include "game/weapons/weapon.h"

namespace game {

namespace {
// Where a lone weapon hangs: beside the character, a little ahead of its hand.
constexpr engine::Vector2 LONE_WEAPON_POINT{56, 8};
}  // namespace

WeaponsContainer::WeaponsContainer() : engine::Node2D("Weapons") {
    auto* one = add_new<engine::Node2D>("One");
    attach1_ = one->add_new<engine::Node2D>("Attach1");
    attach1_->set_position(LONE_WEAPON_POINT);
}

double WeaponsContainer::ring_radius(size_t count) {
    // The count is cast before subtracting because an unsigned difference would wrap below six:
    // three weapons give 80 - 3 * 5 = 65.
    return BASE_RADIUS + (static_cast<double>(count) - BASE_COUNT) * RADIUS_PER_WEAPON;
}

void WeaponsContainer::update_weapons_positions(const std::vector<Weapon*>& weapons) {
    const size_t n = weapons.size();
    if (n == 0) return;
    if (n == 1) {
        weapons.front()->attach(attach1_->get_position(), 0.0);
        return;
    }
    const double radius = ring_radius(n);
    for (size_t i = 0; i < n; ++i) {
        // Four weapons get 0, 90, 180 and 270 degrees, in radians.
        const double angle = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(n);
        weapons[i]->attach({radius * std::cos(angle), radius * std::sin(angle)}, angle);
    }
}

}  // namespace game
