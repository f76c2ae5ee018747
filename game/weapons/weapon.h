#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/effects/effect.h"
#include "game/items/item_parent_data.h"
#include "game/weapons/weapon_context.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/weapons/weapon_stats/weapon_stats.h"

namespace engine {
class Area2D;
class CollisionShape2D;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class Entity;
class Hitbox;
class Unit;
class WeaponShootingBehavior;

// One weapon the player carries, hung on the player's weapon ring. The player gives it its own
// copy of the weapon's numbers and effects before it enters the scene; on entering it works out
// its effective numbers. Each physics step it aims at the nearest unit of its range area, counts
// its cooldown down in physics frames and, once it is out and the target within reach, attacks
// through its shooting behaviour (a thrust or sweep of its blade, or shots). Without a target it
// rests pointing along `_idle_angle`.
//
// Nodes: "Sprite" (the weapon's picture) with "Muzzle" (where shots start) and "Hitbox" (the
// blade, on only while a melee attack strikes), "Highlight" (the tier's outline, following the
// sprite), "Attach" (the point by which it hangs on the ring), "Range" (the area in which it
// finds targets: the reach plus DETECTION_RANGE) and "ShootingBehavior".
class Weapon : public engine::Node2D {
public:
    static constexpr double PICTURE_SIZE = 72.0;  // the longer side of the picture, in pixels
    static constexpr int OUTLINE_WIDTH = 4;       // of the highlighting, in picture pixels
    // Pixels the range area reaches past the reach, so that a weapon turns toward a target it
    // cannot hit yet.
    static constexpr int64_t DETECTION_RANGE = 200;
    // A ranged weapon (and a melee thrust) hits this far past its `max_range`.
    static constexpr int64_t RANGED_REACH_BONUS = 50;
    static constexpr double SOUND_PITCH_RAND = 0.2;

    // A weapon with no behaviour of its own aims but never attacks.
    explicit Weapon(std::string picture = "");
    ~Weapon() override;

    // ---- set by the player before the weapon enters the scene
    std::shared_ptr<WeaponStats> stats;
    std::string weapon_id;
    Tier tier = Tier::COMMON;
    std::vector<WeaponClass> weapon_classes;
    std::vector<std::shared_ptr<Effect>> effects;
    // What it asks of the game; set by whoever makes it, before it enters the tree.
    WeaponContext context;

    // ---- state
    struct Target {
        engine::Handle<Unit> body;
        double distance = 0.0;  // when it was chosen
    };
    std::shared_ptr<WeaponStats> current_stats;  // the effective numbers
    int64_t nb_enemies_killed_this_wave = 0;     // the node lives for one wave
    double _current_cooldown = 0.0;              // physics frames before it may attack again
    bool _is_shooting = false;                   // an attack is under way
    bool _stop_shoot = false;                    // held by the player while a revive is offered
    double _idle_angle = 0.0;                    // radians, given by the ring
    double _current_idle_angle = 0.0;
    double _current_shoot_spread = 0.0;  // radians, drawn for the attack under way
    std::optional<Target> _current_target;
    std::vector<engine::Handle<Unit>> _targets_in_range;  // in the order they entered
    std::shared_ptr<engine::Texture> _original_sprite;    // the picture shown at entry

    // Works the effective numbers out again from the base copy and loads them into the blade.
    // At a wave's beginning the cooldown starts full; later reloads keep the running one.
    void init_stats(bool at_wave_begin = true);
    // Hangs the weapon so that its "Attach" point lies at `attach_to`, resting along the angle.
    void attach(engine::Vector2 attach_to, double attach_idle_angle);
    // The tier's outline around the picture: shown when asked and the tier is above common.
    void update_highlighting(bool value);
    bool is_highlighted() const;
    // The remaining cooldown cut to at most one full cooldown.
    void cut_cooldown();
    // Frames of one full cooldown of the effective numbers.
    double full_cooldown() const;

    // ---- its kinds' own
    // The farthest target distance (whole pixels) it attacks at.
    virtual double get_max_range() const;
    // Starts an attack: spread, knockback, the behaviour, then the next cooldown.
    virtual void shoot();
    // Whether, under manual aim, it turns toward the pointer now.
    virtual bool should_rotate_manual() const { return true; }
    // Whether an attack may start now.
    bool should_shoot() const;

    // ---- used by the behaviours
    void set_shooting(bool value) { _is_shooting = value; }
    void enable_hitbox();
    // Also forgets the bodies the blade already struck.
    void disable_hitbox();

    // ---- hits and kills
    void on_killed_something(engine::Node* thing_killed);
    void set_projectile_on_hit(int64_t nb, std::shared_ptr<RangedWeaponStats> weapon_stats,
                               bool auto_target_enemy);
    void _on_Range_body_entered(Unit* body);
    void _on_Range_body_exited(Unit* body);
    void _on_Hitbox_hit_something(engine::Node* thing_hit);

    engine::Sprite* sprite() const { return sprite_; }
    engine::Node2D* attach_point() const { return attach_; }
    engine::Node2D* muzzle() const { return muzzle_; }
    Hitbox* hitbox() const { return hitbox_; }
    engine::Area2D* range() const { return range_; }
    WeaponShootingBehavior* shooting_behavior() const { return behavior_; }
    // The unit carrying it (two levels up: the player, past its weapon ring); null outside one.
    Unit* parent_unit() const;
    // Whether the "manual_aim" setting is on.
    bool manual_aim() const;

protected:
    Weapon(std::string picture, std::unique_ptr<WeaponShootingBehavior> behavior);

    void _enter_tree() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

private:
    void load_picture();
    void aim();
    // The nearest unit in range between `min_range` and far enough, or none.
    void choose_target();
    void turn_toward(engine::Vector2 global_point);
    void forget_target(const Unit* body);
    // Freed, or dead: no target any more.
    static bool is_gone(const engine::Handle<Unit>& body);
    double next_cooldown() const;

    std::string picture_;
    engine::Sprite* sprite_ = nullptr;
    engine::Sprite* outline_ = nullptr;
    engine::Node2D* muzzle_ = nullptr;
    engine::Node2D* attach_ = nullptr;
    Hitbox* hitbox_ = nullptr;
    engine::Area2D* range_ = nullptr;
    engine::CollisionShape2D* range_shape_ = nullptr;
    WeaponShootingBehavior* behavior_ = nullptr;
    std::vector<engine::Vector2> target_positions_;
};

}  // namespace game
