/*
 * Fills an arena look from its JSON dictionary, with white as the fallback passed for the outline
 * colour.
 */
#include "game/zones/background_data.h"

#include "game/data/json_fields.h"

namespace game {

void BackgroundData::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    name = f::text(d, "name");
    icon = f::picture(d, "icon");
    outline_color = engine::Color::from_string(f::text(d, "outline_color"), engine::colors::WHITE);
    tiles_sprite = f::picture(d, "tiles_sprite");
}

}  // namespace game
