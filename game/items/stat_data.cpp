/*
 * Reads one stat key and its two icon pictures from a JSON record through the shared field
 * helpers.
 */
#include "game/items/stat_data.h"

#include "game/data/json_fields.h"

namespace game {

void StatData::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    stat_name = json_fields::text(d, "stat_name");
    icon = json_fields::picture(d, "icon");
    small_icon = json_fields::picture(d, "small_icon");
}

}  // namespace game
