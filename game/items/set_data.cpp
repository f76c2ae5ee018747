/*
 * Reads a weapon class's bonus lists and picks the one that fits a weapon count.
 */
#include "game/items/set_data.h"

#include <algorithm>

#include "game/data/json_fields.h"

namespace game {

const SetData::Bonuses* SetData::bonuses_for(int n) const {
    if (n < 2 || set_bonuses.empty()) return nullptr;
    // With five lists, n = 3 gives index 1 and n = 9 gives min(7, 4) = 4.
    size_t index = std::min(static_cast<size_t>(n - 2), set_bonuses.size() - 1);
    return &set_bonuses[index];
}

void SetData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    weapon_class = json_fields::enumerated(d, "weapon_class", WeaponClass::GUN);
    const engine::Variant* lists = d.find("set_bonuses");
    // Without the key the five empty lists of the default stay.
    if (!lists) return;
    set_bonuses.clear();
    const std::string holder = json_fields::where(d) + ".set_bonuses";
    for (const engine::Variant& list : lists->as_array()) {
        // Added before its effects are read, so an empty list still keeps its place.
        Bonuses& bonuses = set_bonuses.emplace_back();
        for (const engine::Variant& e : list.as_array()) {
            if (auto effect = loader.load_field_as<Effect>(e, holder)) bonuses.push_back(effect);
        }
    }
}

}  // namespace game
