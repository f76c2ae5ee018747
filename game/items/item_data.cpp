/*
 * Adds an item's own fields to those the base reads; characters and consumables call this reader
 * before reading theirs.
 */
#include "game/items/item_data.h"

#include "game/data/json_fields.h"

namespace game {

void ItemData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    namespace f = json_fields;
    ItemParentData::read_json(d, loader);
    unique = f::flag(d, "unique");
    max_nb = f::whole(d, "max_nb", -1);
    item_appearances = f::resources<ItemAppearanceData>(d, "item_appearances", loader, true);
    tags = f::texts(d, "tags");
}

}  // namespace game
