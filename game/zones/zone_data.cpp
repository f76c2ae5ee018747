/*
 * Fills a zone's plain fields from an authored dictionary, passing the member defaults 24 and 32
 * along for the size and leaving waves_data alone.
 */
#include "game/zones/zone_data.h"

#include "game/data/json_fields.h"

namespace game {

void ZoneData::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    my_id = f::whole(d, "my_id");
    unlocked_by_default = f::flag(d, "unlocked_by_default");
    name = f::text(d, "name");
    icon = f::picture(d, "icon");
    width = f::whole(d, "width", 24);
    height = f::whole(d, "height", 32);
}

}  // namespace game
