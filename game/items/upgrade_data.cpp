/*
 * Adds the upgrade's shared id to the fields that ItemData reads from JSON.
 */
#include "game/items/upgrade_data.h"

#include "game/data/json_fields.h"

namespace game {

void UpgradeData::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    ItemData::read_json(d, loader);
    upgrade_id = json_fields::text(d, "upgrade_id");
}

}  // namespace game
