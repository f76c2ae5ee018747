#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/items/item_enums.h"

namespace game {

// A sprite drawn on the character while an item is held. At one position (OTHER excepted) only
// the highest-priority appearance shows; the player draws them by depth, lowest first.
class ItemAppearanceData : public engine::Resource {
public:
    std::string sprite;  // picture path, "" for none
    Position position = Position::OTHER;
    Priority display_priority = Priority::VERY_LOW;
    double depth = 1.0;

    // {"position", "display_priority", "depth", "sprite" (only when set)}.
    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& saved);
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
