#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/io/resource.h"
#include "engine/math/color.h"
#include "engine/physics/area2d.h"
#include "game/zones/entity_type.h"

namespace engine {
class Sprite;
}

namespace game {

// A flickering mark on the arena floor where something will appear: it counts
// `time_before_spawn` physics frames down, blinking off faster and faster, then emits
// `birth_timeout` with what it brings and frees itself. An enemy's mark that the player stands
// on when its count ends moves elsewhere and counts 60 frames again. The spawner creates it
// (`set_entity` tells it what it brings) and adds it to the births container.
class EntityBirth : public engine::Area2D {
public:
    static constexpr double FLICKER_TRANSPARENCY = 0.25;
    static constexpr double FLICKER_SHARE = 3.25;   // the next blink comes after time left / this
    static constexpr double BLINK_FRAMES = 6;       // frames of a blink
    static constexpr double RESTART_FRAMES = 60.0;  // a count started again under the player
    static constexpr double RADIUS = 40.0;          // the mark, and the area that feels the player
    static constexpr engine::Color DEFAULT_COLOR{1.0, 0.22, 0.22, 1.0};
    static constexpr const char* PICTURE = "res://entities/birth/birth.svg";

    EntityBirth();

    // ---- set in the scene
    double time_before_spawn = 60.0;  // physics frames
    std::shared_ptr<engine::AudioStream> birth_begin_sound;
    std::shared_ptr<engine::AudioStream> birth_end_sound;

    // ---- state
    double flicker_cd = 0.0;
    double time_invisible = 0.0;
    engine::Color color = DEFAULT_COLOR;
    EntityType type = EntityType::ENEMY;
    std::shared_ptr<const engine::PackedScene> entity_to_spawn;
    std::shared_ptr<engine::Resource> data;
    int64_t _wave_unit_id = -1;
    int64_t _wave_group_id = -1;
    bool colliding_with_player = false;

    void set_entity(EntityType p_type, std::shared_ptr<const engine::PackedScene> scene,
                    std::shared_ptr<engine::Resource> p_data = nullptr, int64_t wave_unit_id = -1,
                    int64_t wave_group_id = -1);

    engine::Sprite* sprite() const { return sprite_; }

    // birth, type, scene, position, data, wave-unit id, wave-group id
    engine::Signal<EntityBirth*, EntityType, std::shared_ptr<const engine::PackedScene>,
                   engine::Vector2, std::shared_ptr<engine::Resource>, int64_t, int64_t>
        birth_timeout;

protected:
    void _enter_tree() override;
    void _physics_process(double delta) override;

private:
    void _on_EntityBirth_body_entered() { colliding_with_player = true; }
    void _on_EntityBirth_body_exited() { colliding_with_player = false; }
    void play(const std::shared_ptr<engine::AudioStream>& sound, double volume_db);

    engine::Sprite* sprite_ = nullptr;
};

}  // namespace game
