#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "game/effects/burning_data.h"
#include "game/effects/effects_table.h"
#include "game/entities/entity.h"
#include "game/entities/units/stats.h"
#include "game/singletons/service_access.h"

namespace engine {
class Material;
class Timer;
}  // namespace engine

namespace game {

class App;
class BurningParticles;
class Hitbox;
class Hurtbox;
class MovementBehavior;
class RunData;
class SoundManager2D;
class WeaponService;

// A body of the fight that walks, is hit and dies: the player, enemies, bosses and trees. Its
// movement behaviour picks a direction each physics step and the unit walks it at its own speed
// (plus `bonus_speed`, the decaying speed change and its own random offset), pushed by the
// knockback in force and sliding along the arena's walls; the soft pause of App holds it still.
// Every hitbox entering its hurtbox runs the damage pipeline: armour, dodge, critical hits,
// health, knockback, death, the gold of critical kills; a hit may also set it burning.
//
// Made by the spawner, which sets `stats` (with the wave-unit row's numbers) and then calls
// `init`; kinds of unit override the operations marked virtual. Nodes besides the entity's:
// "FlashTimer", "BurningTimer" (its timeouts are the burning's ticks), "BurningParticles" (its
// flames and the spread of its burning to a neighbour), "Hurtbox",
// "MovementBehavior" (replace it with `set_movement_behavior` before the unit enters the tree).
//
// Signals:
//   speed_removed(unit)         a slowing hit landed (emitted on the unit by the slowing source)
//   health_updated(current, max) after every hit and every heal
//   took_damage(unit, value, knockback_direction, knockback_amount, is_crit, is_miss,
//               effect_scale, hit_type)  after every hit through the pipeline, dodged ones too
//                                        (value 0); is_miss is always false
//   died(entity)                 (of Entity) once, as it starts dying
class Unit : public Entity {
public:
    static constexpr double MIN_DEATH_KNOCKBACK_AMOUNT = 15.0;
    static constexpr double KNOCKBACK_KEPT_PER_STEP = 0.9;
    static constexpr double FLASH_TIME = 0.1;             // seconds a hit shows white
    static constexpr double BURNING_INTERVAL = 0.5;       // seconds between two burning ticks
    static constexpr double MIN_BURNING_INTERVAL = 0.1;   // however fast the run makes them
    static constexpr double DECAY_UP_PER_FRAME = 5.0;     // a slowdown wears off this fast
    static constexpr double DECAY_DOWN_PER_FRAME = 1.0;   // a boost wears off this fast
    static constexpr double SLOWDOWN_FLOOR_SHARE = -0.8;  // of the speed: no slower than this

    explicit Unit(std::string name);

    // ---- settings of the unit's scene
    std::vector<std::shared_ptr<engine::AudioStream>> crit_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> hurt_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> burn_sounds;
    std::vector<std::shared_ptr<engine::AudioStream>> dodge_sounds;
    std::shared_ptr<Stats> stats = std::make_shared<Stats>();
    bool mirror_sprite_with_movement = true;
    bool always_play_hurt_sound = false;  // its hurt and burn sounds pass the sound cap

    // ---- state
    LiveStats current_stats;
    LiveStats max_stats;
    bool can_drop_loot = true;  // cleared for the units the live-enemy cap kills
    // Set by a kind that drops power crystals (diamond boxes) instead of item boxes.
    bool drops_diamond_boxes = false;
    int64_t bonus_speed = 0;  // set by the kinds' own rules (charges, boosts)
    double decaying_bonus_speed = 0.0;
    int64_t _speed_rand_value = 0;
    engine::Vector2 _knockback_vector;
    engine::Handle<engine::Node2D> player_ref;  // none for the player itself
    engine::Handle<EntitySpawner> _entity_spawner_ref;
    bool _can_move = true;
    engine::Vector2 _current_movement;
    bool _move_locked = false;  // keeps the last direction instead of asking the behaviour
    std::shared_ptr<BurningData> _burning;
    MovementBehavior* _current_movement_behavior = nullptr;

    // ---- life
    // The burning interval under `burning_cooldown_reduction`, the player and spawner, the
    // behaviour's own set-up and the speed offset, then the entity's bounds.
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    // Stops burning, takes the death's knockback, stops moving and switches its hurtbox and
    // body off at the end of the frame.
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;
    // Its scene's numbers back in `stats` (the spawner writes a wave-unit row's over them), a
    // new unit's state, timers stopped, flames out, hurtbox on, and only its own connections on
    // its signals.
    void reset_for_reuse() override;

    // ---- numbers of an enemy or a tree for the run's current wave
    void init_current_stats();
    // Damage, speed and armour again with these coefficients; health stays.
    void reset_stats(double dmg_coef = 0.0, double speed_coef = 0.0, double armor_coef = 0.0);
    // Health to the maximum times (1 + hp_coef) (it may pass the maximum), then reset_stats.
    virtual void update_stats(double hp_coef, double damage_coef, double speed_coef);

    // ---- movement
    // The behaviour's wanted direction, or the last one while `_move_locked`.
    engine::Vector2 get_movement();
    // The wanted direction made unit length at the unit's speed, never below 0.
    engine::Vector2 get_move_input() const;
    engine::Vector2 get_knockback_value() const;
    virtual void update_animation(engine::Vector2 movement);
    // A speed change that wears off by itself (slowing hits).
    void add_decaying_speed(int64_t value);
    // Replaces the "MovementBehavior" node; only before the unit enters the tree.
    void set_movement_behavior(std::unique_ptr<MovementBehavior> behavior);

    // ---- damage
    // The damage dealt (0 when dodged or already dead). `hitbox` gives the critical numbers, the
    // knockback and the effect scale; `custom_sound` replaces the hit sound.
    virtual int64_t take_damage(int64_t value, Hitbox* hitbox = nullptr, bool dodgeable = true,
                                bool armor_applied = true,
                                std::shared_ptr<engine::AudioStream> custom_sound = nullptr,
                                double base_effect_scale = 1.0);
    // max(1, value - armour) with armour, else the value.
    virtual int64_t get_dmg_value(int64_t dmg_value, bool armor_applied = true);
    void flash();
    // The hurt handling of a hitbox that entered the hurtbox.
    virtual void _on_Hurtbox_area_entered(Hitbox* hitbox);
    // Starts a burning, or strengthens the one in force.
    void apply_burning(const BurningData& burning_data);
    // Run after every damaging hit through the hurtbox; the kinds' own reactions.
    virtual void on_hurt() {}

    Hurtbox* hurtbox() const { return hurtbox_; }
    engine::Timer* flash_timer() const { return flash_timer_; }
    engine::Timer* burning_timer() const { return burning_timer_; }
    BurningParticles* burning_particles() const { return burning_particles_; }
    MovementBehavior* movement_behavior() const { return movement_behavior_; }

    engine::Signal<Unit*> speed_removed;
    engine::Signal<int64_t, int64_t> health_updated;
    engine::Signal<Unit*, int64_t, engine::Vector2, double, bool, bool, double, HitType>
        took_damage;

protected:
    void _enter_tree() override;
    // A scene that set no sounds takes the shipped ones.
    void _ready() override;
    void _physics_process(double delta) override;

    // A random sound of the list at the unit's place, through SoundManager2D.
    void play_sound(const std::shared_ptr<engine::AudioStream>& sound);
    std::shared_ptr<engine::AudioStream> random_sound(
        const std::vector<std::shared_ptr<engine::AudioStream>>& sounds);
    // The run's current wave (1 without a run), and a number of its effects table.
    int64_t current_wave() const;
    double run_effect(NumberRule rule) const;
    RunData* run() const;
    App* app() const;

private:
    void _on_FlashTimer_timeout();
    void _on_BurningTimer_timeout();
    // The gold that a critical kill by this hitbox is worth.
    int64_t gold_on_crit_kill(const Hitbox* hitbox);

    Hurtbox* hurtbox_ = nullptr;
    engine::Timer* flash_timer_ = nullptr;
    engine::Timer* burning_timer_ = nullptr;
    BurningParticles* burning_particles_ = nullptr;
    MovementBehavior* movement_behavior_ = nullptr;
    std::shared_ptr<engine::Material> material_;
    // The numbers its scene gave `stats`, kept as it first enters the tree.
    std::shared_ptr<Stats> scene_stats_;
    CachedService<App> app_;
    CachedService<RunData> run_;
    CachedService<WeaponService> weapons_;
    CachedService<SoundManager2D> sounds_2d_;
};

}  // namespace game
