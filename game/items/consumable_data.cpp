/*
 * Reads the item fields through the base, then the two fields that a consumable adds to them.
 */
#include "game/items/consumable_data.h"

#include "game/data/json_fields.h"

namespace game {

void ConsumableData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    ItemData::read_json(d, loader);
    to_be_processed_at_end_of_wave = json_fields::flag(d, "to_be_processed_at_end_of_wave");
    pickup_sounds = json_fields::texts(d, "pickup_sounds");
}

}  // namespace game
