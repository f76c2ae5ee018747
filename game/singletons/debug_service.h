#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/items/item_data.h"
#include "game/items/weapon_data.h"

namespace game {

// Developer switches and run start values. A normal build keeps the defaults; tests and
// development set them directly.
class DebugService : public engine::Node {
public:
    DebugService() : engine::Node("DebugService") {}

    int64_t starting_wave = 1;  // from 1 to 21
    int64_t starting_gold = 30;
    std::vector<std::shared_ptr<WeaponData>> debug_weapons;  // added at every player spawn
    std::vector<std::shared_ptr<ItemData>> debug_items;      // added once per run
    bool add_all_weapons = false;
    bool add_all_items = false;
    bool instant_waves = false;
    bool unlock_all_chars = false;
    bool unlock_all_difficulties = false;
    bool unlock_all_challenges = false;
    bool invulnerable = false;
    bool reinitialize_save = false;
    bool generate_full_unlocked_save_file = false;
    bool no_fullscreen_on_launch = false;

    // Set once the spawner has added the debug items of the run; the run's reset clears it.
    bool debug_items_added = false;
};

}  // namespace game
