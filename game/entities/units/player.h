#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/items/weapon_data.h"

namespace engine {
class Sprite;
}

namespace game {

// The run's player as it stands until its unit comes: the character's picture at its place in
// the arena, walked by the four movement actions (the on-screen joystick presses them) inside
// the arena's bounds while the soft pause is off, and the weapons it holds. The spawner creates
// it at each wave's start; the camera follows it.
class Player : public engine::Node2D {
public:
    static constexpr double SPEED = 450.0;  // pixels a second
    static constexpr double BODY_SIZE = 96.0;
    static constexpr int OUTLINE_WIDTH = 6;  // pixels of the picture

    Player();

    // Its bounds in the arena, set by the spawner.
    engine::Vector2 min_position;
    engine::Vector2 max_position;
    // The weapons it fights with, in the run's order.
    std::vector<std::shared_ptr<WeaponData>> weapons;

    void add_weapon(std::shared_ptr<WeaponData> weapon);
    // Removes the weapon at that place; a place beyond the list changes nothing.
    void remove_weapon(size_t index);

    // The outline around the character, shown by the option "character_highlighting".
    void highlight(bool shown);
    bool is_highlighted() const;

    engine::Sprite* sprite() const { return sprite_; }

    engine::Signal<Player*> died;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    engine::Sprite* outline_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
};

}  // namespace game
