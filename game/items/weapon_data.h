#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item_parent_data.h"

namespace game {

// One weapon at one tier. The tiers of a weapon share its `weapon_id` (unlocks, per-weapon
// bonuses, stacking) and have each their own `my_id` (removal, combining); `upgrades_into`
// chains them.
class WeaponData : public ItemParentData {
public:
    std::string weapon_id;
    WeaponType type = WeaponType::MELEE;
    std::vector<WeaponClass> weapon_classes{WeaponClass::PRIMITIVE};
    std::string scene;  // path of the weapon node's scene
    std::shared_ptr<WeaponData> upgrades_into;  // the next tier; none at the top

    int get_category() const override { return static_cast<int>(Category::WEAPON); }
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
