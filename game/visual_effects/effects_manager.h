#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/scene2d/node2d.h"
#include "game/entities/units/stats.h"
#include "game/particles/effect_scenes.h"
#include "game/particles/recycle_particles.h"
#include "game/singletons/frame_setting.h"
#include "game/singletons/service_access.h"

namespace game {

class Enemy;
class HitEffect;
class Gold;
class GoldCoin;
class Item;
class ProgressData;
class Unit;

// Where the fight's bursts and sparks play ("EffectsManager"). Hit sparks come from a pool of
// emitters used again and again, the hits' flashes leave the tree when done and wait to be shown
// again; the other bursts are made and freed. Every effect started is
// counted while it lives, and none starts while more than MAX_GRAPHICAL_EFFECTS live (so at most
// 76 at once). The setting "visual_effects" off stops the hit sparks only; the wave's clean-up
// stops the pickup bursts for the rest of the scene. Effects are added under the run scene's
// root (the manager's parent) and end with it.
class EffectsManager : public engine::Node2D {
public:
    static constexpr int MAX_GRAPHICAL_EFFECTS = 75;
    static constexpr double EFFECT_DISTANCE_SHARE = 0.25;  // of the unit's picture width

    EffectsManager() : engine::Node2D("EffectsManager") {}

    // ---- set in the scene: the scenes of the bursts; an empty one plays nothing
    std::string heal_particles{HEAL_PARTICLES_SCENE};
    std::string stats_boost_particles{STATS_BOOST_PARTICLES_SCENE};
    std::string speed_removed_particles{SPEED_REMOVED_PARTICLES_SCENE};
    std::string hit_particles{HIT_PARTICLES_SCENE};
    std::string hit_effect{HIT_EFFECT_SCENE};
    std::string gold_pickup_particles{GOLD_PICKUP_PARTICLES_SCENE};
    std::string gold_coin_pickup_particles{GOLD_COIN_PICKUP_PARTICLES_SCENE};

    int current_graphical_effects = 0;

    void on_enemy_healed(Enemy* unit);
    void on_enemy_stats_boost(Enemy* unit);
    void on_enemy_speed_removed(Unit* unit);
    void on_gold_picked_up(Item* gold);
    void on_gold_coin_picked_up(Item* gold_coin);
    // Hit sparks along the push, and now and then the hit's flash.
    void _on_unit_took_damage(Unit* unit, int64_t value, engine::Vector2 knockback_direction,
                              double knockback_amount, bool is_crit, bool is_miss,
                              double effect_scale, HitType hit_type);

    // Starts one effect made anew (`play`) or taken from `pool` (`rent_play`); nothing with a
    // scale of 0 or less, or with the count above the cap. `is_particle` false: the scene has no
    // particles (the hit flash) and only starts its animation.
    void play(std::string_view scene, engine::Vector2 effect_pos, engine::Vector2 direction,
              bool is_particle = true, double effect_scale = 1.0, bool is_graphical_only = true);
    void rent_play(ParticlesPool& pool, std::string_view scene, engine::Vector2 effect_pos,
                   engine::Vector2 direction, bool is_particle = true, double effect_scale = 1.0,
                   bool is_graphical_only = true);
    void on_graphical_effect_destroyed();
    // Back to the front of its pool, so the emitter idle the longest is used first.
    void on_graphical_effect_recycled(RecycleParticles* emitter);

    void clean_up_room() { cleaning_up_ = true; }
    bool is_cleaning_up() const { return cleaning_up_; }
    ParticlesPool& hit_pool() { return hit_pool_; }
    size_t idle_flashes() const { return idle_flashes_.size(); }

private:
    engine::Node* effects_parent();
    bool may_start(double effect_scale) const;
    static double rotation_of(engine::Vector2 direction);
    // The hit's flash, from those waiting or made anew; joins the tree as a new one would.
    void play_flash(engine::Vector2 effect_pos, engine::Vector2 direction, double effect_scale);
    void keep_flash(HitEffect* flash);
    void take_done_flashes();

    ParticlesPool hit_pool_;
    std::vector<std::unique_ptr<engine::Node>> idle_flashes_;  // flashes, done
    std::vector<engine::Handle<HitEffect>> done_flashes_;      // this frame, still in the tree
    bool cleaning_up_ = false;
    // Visual chance of its own, so that the feedback never changes the fight's random draws.
    engine::RandomNumberGenerator rng_;
    FrameSetting visual_effects_{"visual_effects"};
};

}  // namespace game
