#pragma once

#include <memory>

#include "engine/audio/audio_stream.h"
#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Area2D;
}  // namespace engine

namespace game {

// Kind 12: patches up its friends. An enemy below its maximum health that comes into its
// "BoostZone" is healed once per entry, by `heal` and `heal_increase_each_wave` a wave after
// the first, never above its maximum.
class Medic : public Enemy {
public:
    static constexpr double ZONE_RADIUS = 260;
    static constexpr double HEAL_SOUND_DB = -10;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;

    explicit Medic(double size);

    std::shared_ptr<engine::AudioStream> heal_sound;
    double heal = 100.0;
    double heal_increase_each_wave = 10.0;

    void _on_BoostZone_body_entered(Enemy* enemy);
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;

    engine::Area2D* boost_zone() const { return boost_zone_.get(); }

protected:
    void _ready() override;

private:
    engine::Handle<engine::Area2D> boost_zone_;
};

}  // namespace game
