/*
 * Fills a character from its JSON dictionary: the inherited item fields first, then its own, with
 * the starting weapons fetched as resources through the loader.
 */
#include "game/items/character_data.h"

#include "game/data/json_fields.h"

namespace game {

void CharacterData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    ItemData::read_json(d, loader);
    piece_icon = f::picture(d, "piece_icon");
    wanted_tags = f::texts(d, "wanted_tags");
    starting_weapons = f::resources<WeaponData>(d, "starting_weapons", loader);
    starting_ad_weapon = f::resource<WeaponData>(d, "starting_ad_weapon", loader);
}

}  // namespace game
