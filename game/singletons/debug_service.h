#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/items/item_data.h"
#include "game/items/weapon_data.h"
#include "game/scripts/sdk/ad_outcome.h"

namespace game {

// Developer switches and run start values. A normal build keeps the defaults; tests and
// development set them before the other services start (GameRoot's SetSwitches) or directly.
// Each switch names its reader; those still to come take effect when their screen or unit does.
class DebugService : public engine::Node {
public:
    DebugService() : engine::Node("DebugService") {}

    // Read by the run's reset (RunData).
    int64_t starting_wave = 1;  // from 1 to 21
    int64_t starting_gold = 30;
    // Read by the run scene as the player spawns (RunScene, until the spawner takes it over).
    std::vector<std::shared_ptr<WeaponData>> debug_weapons;  // added at every player spawn
    std::vector<std::shared_ptr<ItemData>> debug_items;      // added once per run
    bool add_all_weapons = false;                            // every weapon, at every spawn
    bool add_all_items = false;  // every item once per run, instead of debug_items
    bool instant_waves = false;  // the run scene's wave timer runs 1 s
    // Read by the character and the difficulty selections, still to come.
    bool unlock_all_chars = false;
    bool unlock_all_difficulties = false;
    // Read by the run state when it starts (RunData).
    bool unlock_all_challenges = false;
    // Read by the player as it enters the scene: its hurt box is off from its spawn.
    bool invulnerable = false;
    // Read by the save service (ProgressData).
    bool reinitialize_save = false;
    bool generate_full_unlocked_save_file = false;
    // Read by the player and the title screen: the developer's keys (the screenshot key ends
    // the run, "ui_plus" and "ui_minus" add and take crystals). Off for players, whose usual
    // keys those are.
    bool developer_keys = false;
    // Read by the ad service as it starts: how the desktop advert stand-in ends its adverts.
    AdOutcome ad_outcome = AdOutcome::PLAYER;
    // Read by the store service as it starts: the desktop store stand-in refuses every payment.
    bool store_fails = false;
    // Read by nothing.
    bool no_fullscreen_on_launch = false;

    // Set once the spawner has added the debug items of the run; the run's reset clears it.
    bool debug_items_added = false;
};

}  // namespace game
