#pragma once

#include <memory>

namespace game {

class WeaponData;

// The run's player as a panel hands it a weapon during the run (the run data holds the player as
// a node, `RunData::player`); the player implements it.
class WeaponCarrier {
public:
    WeaponCarrier() = default;
    WeaponCarrier(const WeaponCarrier&) = delete;
    WeaponCarrier& operator=(const WeaponCarrier&) = delete;
    virtual ~WeaponCarrier() = default;

    // Puts a weapon of the data on the ring.
    virtual void add_weapon(const std::shared_ptr<WeaponData>& weapon) = 0;
    // Takes off the weapon held by that very data object; one not carried is reported and
    // changes nothing.
    virtual void remove_weapon(const std::shared_ptr<WeaponData>& weapon_data) = 0;
};

}  // namespace game
