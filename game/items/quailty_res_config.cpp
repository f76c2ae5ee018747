/*
 * Reads one tier's frame pictures from a JSON record through the shared field helpers, with the
 * common tier as the fallback.
 */
#include "game/items/quailty_res_config.h"

#include "game/data/json_fields.h"

namespace game {

void QuailtyResConfig::read_json(const engine::Dictionary& d, engine::ResourceLoader&) {
    namespace f = json_fields;
    tier = f::enumerated(d, "tier", Tier::COMMON);
    frame_bg = f::picture(d, "frame_bg");
    icon_bg = f::picture(d, "icon_bg");
    hub_bg = f::picture(d, "hub_bg");
    item_frame_bg = f::picture(d, "item_frame_bg");
}

}  // namespace game
