#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "game/entities/structures/structure.h"

namespace engine {
class Area2D;
class CollisionShape2D;
class Node2D;
}  // namespace engine

namespace game {

class Unit;

// A structure that shoots the nearest enemy in its range. It rests for a drawn cooldown, then
// plays "shoot" at its effect's speed; the animation calls `shoot` at its firing moment, which
// fires a volley of its numbers' projectiles from "Animation/Muzzle" (with its effects), and
// when "shoot" ends it rests again under "idle". The soft pause of App does not stop it.
//
// Nodes besides the entity's: "Range" (an area whose circle is `max_range` wide, looking at the
// enemies' hurtboxes), "Animation/Muzzle".
class Turret : public Structure {
public:
    static constexpr double SHOOT_LENGTH = 0.3;  // seconds of "shoot" at speed 1
    static constexpr double SHOOT_AT = 0.15;     // its firing moment
    static constexpr double IDLE_LENGTH = 1.0;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;

    explicit Turret(std::string name = "Turret");

    double _shooting_speed = 1.0;
    std::vector<engine::Handle<Unit>> _targets_in_range;  // in the order they entered
    struct Target {
        engine::Handle<Unit> unit;
        double distance = 0.0;
    };
    std::optional<Target> _current_target;
    double _cooldown = 0.0;  // physics frames
    bool _is_shooting = false;
    double _next_proj_rotation = 0.0;

    void set_data(const StructureEffect& data) override;
    // One volley along the aim (taken anew toward a target that still stands).
    void shoot();
    void on_target_died(Entity* target);
    // A new rest: between max(1, 0.7 x cooldown) and 1.3 x cooldown physics frames.
    void draw_cooldown();

    engine::Area2D* range() const { return range_; }
    engine::Node2D* muzzle() const { return muzzle_; }

protected:
    void _enter_tree() override;
    void _physics_process(double delta) override;

private:
    void _on_Range_area_entered(engine::Area2D* area);
    void _on_Range_area_exited(engine::Area2D* area);
    void _on_animation_finished(const std::string& name);
    void forget(const Unit* unit);

    engine::Area2D* range_ = nullptr;
    engine::CollisionShape2D* range_shape_ = nullptr;
    engine::Node2D* muzzle_ = nullptr;
    std::vector<engine::Vector2> target_positions_;  // kept between steps: no allocation
};

// A turret whose shots hit for 1 and burn with its burning effect's fire: its damage becomes 1
// as it enters the scene (a later reload of its numbers keeps theirs).
class FlameTurret : public Turret {
public:
    explicit FlameTurret(std::string name = "FlameTurret") : Turret(std::move(name)) {}

protected:
    void _enter_tree() override;
};

}  // namespace game
