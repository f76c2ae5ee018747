#include "game/items/weapon_data.h"

#include "game/items/json_fields.h"

namespace game {

void WeaponData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    ItemParentData::read_json(d, loader);
    weapon_id = f::text(d, "weapon_id");
    type = f::enumerated(d, "type", WeaponType::MELEE);
    if (const engine::Variant* classes = d.find("weapon_classes")) {
        weapon_classes.clear();
        for (const engine::Variant& c : classes->as_array()) {
            weapon_classes.push_back(static_cast<WeaponClass>(c.to_int()));
        }
    }
    scene = f::text(d, "scene");
    upgrades_into = f::resource<WeaponData>(d, "upgrades_into", loader);
}

}  // namespace game
