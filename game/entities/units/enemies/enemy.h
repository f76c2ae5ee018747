#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "game/entities/units/unit.h"

namespace game {

class AttackBehavior;
class Hitbox;

// Every hostile creature: a unit that hurts the player by touch through its "Hitbox" and attacks
// through one attack behaviour at a time ("AttackBehavior", its own, until a boss phase puts
// another in force). Its numbers come from its kind's stats, which the spawner overrides from
// the wave-unit row, scaled by the wave and the run's enemy settings (Unit::init_current_stats).
// The spawner sets `is_Elite` and `is_boss` from the group's row before `init`.
//
// Every physics step its own step runs first, even under the soft pause (so cooldowns count on):
// while knocked back harder than it walks its hitbox is off; then the behaviour in force steps.
// Its animations: "idle" (at its own idle speed, drawn once in [1, 3)), "death", and for kinds
// that attack with it, "shoot", whose keys call `start_shoot` and `shoot`.
//
// Signals, beside the unit's:
//   healed(enemy), stats_boosted(enemy), state_changed(enemy)  the kinds' own rules
//   wanted_to_spawn_an_enemy(scene, at_position, spawn_count)  passed on from its behaviours
class Enemy : public Unit {
public:
    // `size` is the side of its picture's square and of its body, in pixels.
    explicit Enemy(double size = DEFAULT_SIZE, std::string name = "Enemy");

    static constexpr double DEFAULT_SIZE = 96.0;
    // Of the picture's side: the body, its hurtbox and its contact hitbox.
    static constexpr double BODY_SHARE = 0.35;
    static constexpr double HURTBOX_SHARE = 0.45;
    static constexpr double HITBOX_SHARE = 0.4;
    static constexpr int64_t CONTACT_SLOWDOWN = -200;
    static constexpr double GOD_DAMAGE_FACTOR = 100;
    static constexpr double MIN_IDLE_SPEED = 1.0;
    static constexpr double MAX_IDLE_SPEED = 3.0;

    // ---- settings of the kind's scene
    engine::Color outline_shader{1.0, 0.85, 0.2, 1.0};  // the outline of a boosted enemy
    bool can_be_boosted = true;
    std::string hurt_sound_file;   // none: the units' shipped hit sound
    std::string death_sound_file;  // none: a silent death
    std::vector<std::shared_ptr<engine::AudioStream>> death_sounds;

    // ---- state
    bool is_Elite = false;
    bool is_boss = false;
    double _idle_playback_speed = 0.0;  // drawn as it first enters the tree
    AttackBehavior* _current_attack_behavior = nullptr;

    // The unit's set-up, its numbers for the wave, its hitbox's damage, its own behaviour's set-up.
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    // A boost: the unit's, then `enemy_health_addit` on the health and the hitbox's new damage.
    void update_stats(double hp_coef, double damage_coef, double speed_coef) override;
    // The keys of the "shoot" animation, passed to the behaviour in force.
    virtual void start_shoot();
    virtual void shoot();
    // The unit's death with its sound (silent in the clean-up), and the contact hitbox off at
    // the end of the frame.
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;
    // Its faded body goes back to the spawner for the next birth of its scene when it can be
    // used again, else it is freed.
    void death_animation_finished() override;
    // The kinds whose own fields and nodes are put back by reset_for_reuse, with behaviours
    // that are too, and no routine of their own running.
    bool can_be_reused() const override;
    void reset_for_reuse() override;
    // Never boosted again, and outlined.
    void set_boosted();
    // The unit's value, times 100 under the god-damage switch and more against bosses.
    int64_t get_dmg_value(int64_t dmg_value, bool armor_applied = true) override;
    // The run's speed removal.
    void on_hurt() override;

    virtual void _on_hit_something(engine::Node* thing_hit);
    virtual void _on_animation_finished(const std::string& anim_name);
    virtual void _on_AttackBehavior_wanted_to_spawn_an_enemy(
        std::shared_ptr<const engine::PackedScene> enemy_scene, engine::Vector2 at_position,
        int64_t spawn_count);

    // Replaces "AttackBehavior" (its spawns passed on); only before the enemy enters the tree.
    template <class T>
    T* set_attack_behavior(std::unique_ptr<T> behavior) {
        T* raw = behavior.get();
        replace_attack_behavior(std::move(behavior));
        return raw;
    }
    // Passes a behaviour's requests for enemies on, when it makes any.
    void connect_spawns(AttackBehavior& behavior);
    // Plays "idle" at the idle speed.
    void play_idle();

    AttackBehavior* attack_behavior() const { return attack_behavior_; }
    Hitbox* hitbox() const { return hitbox_; }
    double size() const { return size_; }
    bool is_knocked_back() const { return knocked_back_; }

    engine::Signal<Enemy*> healed;
    engine::Signal<Enemy*> stats_boosted;
    engine::Signal<Enemy*> state_changed;
    engine::Signal<std::shared_ptr<const engine::PackedScene>, engine::Vector2, int64_t>
        wanted_to_spawn_an_enemy;

protected:
    void _enter_tree() override;
    // The kind's hit and death sounds, then the unit's shipped ones where none is set.
    void _ready() override;
    // A sound of the shipped content; none when the file is missing.
    std::shared_ptr<engine::AudioStream> load_sound(std::string_view path);
    void _physics_process(double delta) override;
    // The enemy's own step, before the unit's movement.
    virtual void enemy_step(double delta);
    // Whether reset_for_reuse puts back all this kind's own fields and nodes: each kind that
    // does says so for its exact class, so that a kind added later is freed until it does.
    virtual bool is_reusable_kind() const { return typeid(*this) == typeid(Enemy); }

private:
    void replace_attack_behavior(std::unique_ptr<AttackBehavior> behavior);

    AttackBehavior* attack_behavior_ = nullptr;
    Hitbox* hitbox_ = nullptr;
    double size_;
    bool knocked_back_ = false;
    // Whether its scene let it be boosted, kept as it first enters the tree.
    bool scene_can_be_boosted_ = true;
    bool scene_read_ = false;
};

}  // namespace game
