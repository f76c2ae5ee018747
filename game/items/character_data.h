#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item_data.h"
#include "game/items/weapon_data.h"

namespace game {

// A playable character; the run holds it as its first item. At run start the run state
// overwrites the shared resource's `tier` and replaces its `effects` and `level_effects` with
// those of its quality and level, so the authored lists are only a default.
class CharacterData : public ItemData {
public:
    std::string piece_icon;
    std::vector<std::string> wanted_tags;  // item tags the draws favour for it
    std::vector<std::shared_ptr<WeaponData>> starting_weapons;
    std::shared_ptr<WeaponData> starting_ad_weapon;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
