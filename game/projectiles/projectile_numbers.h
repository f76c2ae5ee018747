#pragma once

#include <memory>

#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// Gives `into` a copy of the numbers as `duplicate` makes one (the burning and the attack speed
// modifier start afresh): written over the record already there when nobody else holds it, so
// that a projectile used again copies its firing numbers without making a new record; else a new
// one. Every authored field is copied (a test holds this to `duplicate`).
void copy_numbers(const RangedWeaponStats& from, std::shared_ptr<RangedWeaponStats>& into);

}  // namespace game
