#pragma once

#include <memory>

#include "game/items/consumable_data.h"
#include "game/items/pickups/item.h"

namespace game {

class SoundPlayer;

// A consumable lying in the arena (a repair pickup, an item box, a diamond box): what it is
// comes from `consumable_data`, which its creator sets before it can be picked up.
class Consumable : public Item {
public:
    Consumable() : Item("Consumable", CONSUMABLE_LAYER_BIT) {}

    std::shared_ptr<ConsumableData> consumable_data;
    // Plays the pickup sound; set by whoever drops the consumable (none: it goes silent).
    SoundPlayer* sound_player = nullptr;

    // The base pickup, then one of the data's pickup sounds at random. Without its data it
    // says so in one line and goes without paying anything: there is nothing to pay.
    void pickup() override;
};

}  // namespace game
