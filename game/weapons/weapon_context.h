#pragma once

#include "engine/core/variant.h"

namespace game {

class RunRules;
class SoundPlayer;
class StatReader;
class WeaponArsenal;

// What a weapon on the ring and its shooting behaviour ask of the game, given by whoever makes
// the weapon (the player). A part is null where the game has none, and the weapon does
// without it.
struct WeaponContext {
    RunRules* run = nullptr;
    WeaponArsenal* weapons = nullptr;
    const StatReader* stats = nullptr;
    SoundPlayer* sounds = nullptr;
    const engine::Dictionary* settings = nullptr;  // the player's settings
};

}  // namespace game
