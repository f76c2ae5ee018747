#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/items/item_enums.h"

namespace game {

// The frame pictures of one tier: panel frame, inventory cell, hub and sign background, item
// box frame.
class QuailtyResConfig : public engine::Resource {
public:
    Tier tier = Tier::COMMON;
    std::string frame_bg;
    std::string icon_bg;
    std::string hub_bg;
    std::string item_frame_bg;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
