#pragma once

#include <string>

#include "game/items/item_parent_data.h"

namespace game {

// One difficulty (danger) level: `value` is its number, `name` a text formatted with it, and
// its effects are applied when a run starts.
class DifficultyData : public ItemParentData {
public:
    std::string frame;  // picture path; the first difficulty's is also the active character frame

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
