#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/item_appearance_data.h"
#include "game/items/item_parent_data.h"

namespace game {

// An item the run holds in its item list: shop items, and below it characters, upgrades and
// consumables.
class ItemData : public ItemParentData {
public:
    bool unique = false;  // once held, never drawn again
    int64_t max_nb = -1;  // -1: no limit; else no more drawn once this many are held
    // Null entries keep their place: displaying them is skipped with a console line.
    std::vector<std::shared_ptr<ItemAppearanceData>> item_appearances;
    std::vector<std::string> tags;  // matched against the character's wanted tags

    int get_category() const override { return static_cast<int>(Category::ITEM); }
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
