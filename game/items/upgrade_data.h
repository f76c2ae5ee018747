#pragma once

#include <string>

#include "game/items/item_data.h"

namespace game {

// A level-up stat upgrade at one tier. Every tier of an upgrade is its own resource with the
// same `upgrade_id`, which unlock lists and duplicate checks compare.
class UpgradeData : public ItemData {
public:
    std::string upgrade_id;

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
