#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "game/effects/burning_data.h"
#include "game/projectiles/pooled_node.h"

namespace engine {
class Sprite;
class Timer;
class VisibilityNotifier2D;
}  // namespace engine

namespace game {

class Hitbox;

// The moving base of everything that flies in a fight and hits: its creator sets its velocity,
// rotation and the numbers of its hit area. It moves by its velocity every physics step; once it
// has left the screen the destroy timer ends it (coming back does not stop the timer), and so
// does `set_to_be_destroyed`. Ending it releases it to the projectile pool (PooledNode2D).
//
// Nodes: "Sprite" (its picture), "Hitbox" (what the units it meets read), "DestroyTimer" (one
// shot, DESTROY_TIME seconds) and "VisibilityNotifier2D" (whose `screen_exited` starts it).
// Kinds of projectile place and shape the hit area for the side they fight on.
class Projectile : public PooledNode2D {
public:
    static constexpr const char* KIND = "projectile";
    static constexpr double DESTROY_TIME = 0.5;  // seconds it flies on once off the screen

    explicit Projectile(std::string name = "Projectile");

    // ---- set in the scene
    bool destroy_on_leaving_screen = true;
    std::string picture;  // loaded onto "Sprite" as it enters the tree, unless it has one

    // ---- state
    engine::Vector2 velocity;  // pixels per second
    bool to_be_destroyed = false;

    int64_t get_damage() const;
    // Without a burning, a record with chance 0.
    void set_damage(int64_t value, double accuracy = 1.0, double crit_chance = 0.0,
                    double crit_damage = 0.0, std::shared_ptr<BurningData> burning_data = nullptr,
                    bool is_healing = false);
    void set_knockback_vector(engine::Vector2 knockback_direction, double knockback_amount);
    void set_effect_scale(double effect_scale);
    // Finishes it: the hit area touches nobody from now on and hears of no more areas, and the
    // projectile is released at the end of the frame, its shape going with it.
    virtual void set_to_be_destroyed();
    void set_ignored_objects(std::vector<engine::Handle<engine::Node>> objects);

    void reset_for_pool() override;

    engine::Sprite* sprite() const { return sprite_; }
    Hitbox* hitbox() const { return hitbox_; }
    engine::Timer* destroy_timer() const { return destroy_timer_; }
    engine::VisibilityNotifier2D* visibility_notifier() const { return notifier_; }

protected:
    void begin_use() override;
    void _physics_process(double delta) override;

private:
    void _on_VisibilityNotifier2D_screen_exited();
    void _on_DestroyTimer_timeout();

    engine::Sprite* sprite_ = nullptr;
    Hitbox* hitbox_ = nullptr;
    engine::Timer* destroy_timer_ = nullptr;
    engine::VisibilityNotifier2D* notifier_ = nullptr;
};

}  // namespace game
