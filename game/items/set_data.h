#pragma once

#include <memory>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/effects/effect.h"
#include "game/items/item_enums.h"

namespace game {

// The bonuses of holding several weapons of one class: with n weapons of the class (n >= 2),
// the list at index min(n - 2, number of lists - 1) applies, and only that one.
class SetData : public engine::Resource {
public:
    using Bonuses = std::vector<std::shared_ptr<Effect>>;

    WeaponClass weapon_class = WeaponClass::GUN;
    std::vector<Bonuses> set_bonuses = std::vector<Bonuses>(5);  // for 2, 3, 4, 5, 6+ weapons

    // The list in force for n weapons of the class; none below 2 or without lists.
    const Bonuses* bonuses_for(int n) const;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
