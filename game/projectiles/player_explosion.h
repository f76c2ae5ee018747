#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/object.h"
#include "game/effects/burning_data.h"
#include "game/projectiles/pooled_node.h"
#include "game/singletons/service_access.h"

namespace engine {
class AnimationPlayer;
class Node;
class Particles2D;
class Sprite;
class Timer;
}  // namespace engine

namespace game {

class Hitbox;
class ProgressData;
class RunData;

// A short-lived bursting hit area, created by the weapon service's `explode`: its hit area hits
// each enemy under it once (a body hit joins its ignored list), with a picture,
// its smoke and a sound at its first physics step. Scaled as a whole, picture and hit area alike,
// by `set_area`. The "explosions" setting off hides the picture; it still hits. Its timer ends
// it (released to the projectile pool).
//
// Nodes: "Sprite", "Hitbox" (looking for the enemies' hurtboxes), "ExplosionSmoke" (a one-shot
// emitter), "AnimationPlayer" (with "explode", which calls `emit_smoke`), "Timer" (one shot,
// LIFETIME seconds).
class PlayerExplosion : public PooledNode2D {
public:
    static constexpr const char* KIND = "explosion";
    static constexpr double RADIUS = 80.0;  // of the hit area at scale 1
    static constexpr double LIFETIME = 0.35;
    static constexpr double MIN_SCALE = 0.1;
    static constexpr double SILENT_DB = -50.0;  // at or below, no sound
    static constexpr double PITCH_RANDOMNESS = 0.2;

    explicit PlayerExplosion(std::string name = "PlayerExplosion");

    // ---- set in the scene
    std::vector<std::shared_ptr<engine::AudioStream>> explosion_sounds;  // empty: the shipped one
    std::string picture;  // loaded onto "Sprite" as it enters the tree, unless it has one
    // ---- set by its creator before its first physics step
    double sound_db_mod = -10.0;
    // ---- state
    bool sound_played = false;

    void set_damage(int64_t value, double accuracy = 1.0, double crit_chance = 0.0,
                    double crit_damage = 0.0, std::shared_ptr<BurningData> burning_data = nullptr,
                    bool is_healing = false,
                    std::vector<engine::Handle<engine::Node>> ignored_objects = {});
    // Scales the explosion uniformly by max(0.1, p_area x (1 + the run's "explosion_size" / 100)).
    void set_area(double p_area);
    void set_smoke_amount(int64_t value);
    void emit_smoke();

    void reset_for_pool() override;

    engine::Sprite* sprite() const { return sprite_; }
    Hitbox* hitbox() const { return hitbox_; }
    engine::Particles2D* smoke() const { return smoke_; }
    engine::AnimationPlayer* animation_player() const { return animation_player_; }
    engine::Timer* timer() const { return timer_; }

protected:
    void begin_use() override;
    void _physics_process(double delta) override;

private:
    void _on_Hitbox_hit_something(engine::Node* thing_hit);
    void _on_Timer_timeout();

    engine::Sprite* sprite_ = nullptr;
    Hitbox* hitbox_ = nullptr;
    engine::Particles2D* smoke_ = nullptr;
    engine::AnimationPlayer* animation_player_ = nullptr;
    engine::Timer* timer_ = nullptr;
    CachedService<RunData> run_;
    CachedService<ProgressData> progress_;
};

}  // namespace game
