/*
 * Reads the common content fields through the base, then the difficulty's own frame picture.
 */
#include "game/items/difficulty_data.h"

#include "game/data/json_fields.h"

namespace game {

void DifficultyData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    ItemParentData::read_json(d, loader);
    frame = json_fields::picture(d, "frame");
}

}  // namespace game
