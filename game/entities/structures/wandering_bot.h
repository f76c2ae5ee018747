#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/object.h"
#include "game/entities/structures/turret.h"

namespace engine {
class Node;
}

namespace game {

class Hitbox;

// A turret that circles the player at its own distance and speed, drawn as it is made, and
// shoots like a turret when its numbers give it projectiles. Its "SlowHitbox" deals no damage:
// each unit it touches plays `slow_sound`, loses 250 speed that wears off by itself and reports
// the slow on its `speed_removed`.
class WanderingBot : public Turret {
public:
    static constexpr int64_t SLOW_AMOUNT = -250;
    static constexpr double SLOW_SOUND_DB = -5.0;
    static constexpr double SLOW_RADIUS = 40.0;

    explicit WanderingBot(std::string name = "WanderingBot");

    double distance = 150.0;       // from the player, pixels; drawn in [100, 200]
    double rotation_speed = 2.25;  // radians a second; drawn in [2, 2.5]
    double _angle = 0.0;           // drawn in [0, 2 pi]
    engine::Handle<engine::Node2D> _player;
    std::shared_ptr<engine::AudioStream> slow_sound;

    // The entity's bounds, then keeps the player.
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;

    Hitbox* slow_hitbox() const { return slow_hitbox_; }

protected:
    void _enter_tree() override;
    // A bot that was given no sound takes the shipped one.
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void _on_SlowHitbox_hit_something(engine::Node* thing_hit);

    Hitbox* slow_hitbox_ = nullptr;
    bool drawn_ = false;
};

}  // namespace game
