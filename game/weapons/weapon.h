#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/effects/effect.h"
#include "game/items/item_parent_data.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace engine {
class Sprite;
}

namespace game {

// One weapon the player carries, hung on the player's weapon ring. The player gives it its own
// copy of the weapon's numbers and effects before it enters the scene; on entering it works out
// its effective numbers. It rests pointing along `_idle_angle` and counts its cooldown down in
// physics frames; targets and attacks are its kinds' own.
//
// Nodes: "Sprite" (the weapon's picture) with "Muzzle" (where shots start), and "Attach", the
// point by which it hangs on the ring.
class Weapon : public engine::Node2D {
public:
    static constexpr double PICTURE_SIZE = 72.0;  // the longer side of the picture, in pixels
    static constexpr int OUTLINE_WIDTH = 4;       // of the highlighting, in picture pixels

    explicit Weapon(std::string picture = "");

    // ---- set by the player before the weapon enters the scene
    std::shared_ptr<WeaponStats> stats;
    std::string weapon_id;
    Tier tier = Tier::COMMON;
    std::vector<WeaponClass> weapon_classes;
    std::vector<std::shared_ptr<Effect>> effects;

    // ---- state
    std::shared_ptr<WeaponStats> current_stats;  // the effective numbers
    double _current_cooldown = 0.0;              // physics frames before it may attack again
    bool _stop_shoot = false;                    // held by the player while a revive is offered
    double _idle_angle = 0.0;                    // radians, given by the ring
    double _current_idle_angle = 0.0;

    // Works the effective numbers out again from the base copy.
    void init_stats(bool at_wave_begin = true);
    // Hangs the weapon so that its "Attach" point lies at `attach_to`, resting along the angle.
    void attach(engine::Vector2 attach_to, double attach_idle_angle);
    // The tier's outline around the picture, on or off.
    void update_highlighting(bool value);
    bool is_highlighted() const;
    // The remaining cooldown cut to at most one full cooldown.
    void cut_cooldown();
    // Frames of one full cooldown of the effective numbers.
    double full_cooldown() const;

    engine::Sprite* sprite() const { return sprite_; }
    engine::Node2D* attach_point() const { return attach_; }

protected:
    void _enter_tree() override;
    void _physics_process(double delta) override;

private:
    std::string picture_;
    engine::Sprite* sprite_ = nullptr;
    engine::Sprite* outline_ = nullptr;
    engine::Node2D* muzzle_ = nullptr;
    engine::Node2D* attach_ = nullptr;
};

}  // namespace game
