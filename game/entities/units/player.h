#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/entities/units/unit.h"
#include "game/items/weapon_data.h"

namespace engine {
class Sprite;
}

namespace game {

// The run's player as it stands until its own rules come: a unit walked by the four movement
// actions (PlayerMovementBehavior: the on-screen joystick, the keys, a gamepad), hit through its
// hurtbox by the enemies' hitboxes, with the character's picture and the weapons it holds, and
// its numbers from the run's stats. The spawner creates it at each wave's start from its scene
// (SCENE), calls `apply_items_effects` once it is in the scene, then `init`; the camera follows
// it. Its body stays when it dies.
class Player : public Unit {
public:
    static constexpr const char* SCENE = "entities/units/player/player";
    static constexpr int64_t BASE_SPEED = 450;  // pixels a second before the speed stat
    static constexpr double BODY_SIZE = 96.0;
    static constexpr double BODY_RADIUS = 28.0;
    static constexpr double HURTBOX_RADIUS = 32.0;
    static constexpr int OUTLINE_WIDTH = 6;  // pixels of the picture

    Player();

    // The weapons it fights with, in the run's order.
    std::vector<std::shared_ptr<WeaponData>> weapons;

    // The run's weapons, then its numbers with full health.
    void apply_items_effects();
    // Health, speed, armour and dodge from the run's stats; health itself only with `force_hp`
    // (never lowered when the maximum falls). Emits `health_updated` when the maximum changed.
    void update_player_stats(bool force_hp = false);

    void add_weapon(std::shared_ptr<WeaponData> weapon);
    // Removes the weapon at that place; a place beyond the list changes nothing.
    void remove_weapon(size_t index);

    // The outline around the character, shown by the option "character_highlighting".
    void highlight(bool shown);
    bool is_highlighted() const;

    // The run's armour factor instead of the unit's subtraction: at least 1 with armour.
    int64_t get_dmg_value(int64_t dmg_value, bool armor_applied = true) override;
    // The body stays in the scene.
    void death_animation_finished() override {}

protected:
    void _ready() override;

private:
    engine::Sprite* outline_ = nullptr;
};

}  // namespace game
