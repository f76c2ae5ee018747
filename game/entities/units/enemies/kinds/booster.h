#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Area2D;
class Timer;
}  // namespace engine

namespace game {

// Kind 7: pumps up a neighbour. The enemies that come into its "BoostZone" while they can be
// boosted join its list; at each "BoostTimer" tick (every 4 seconds after the first) one drawn
// from the list gets `hp_boost`, `damage_boost` and `speed_boost` and its outline, once in its
// life. It never boosts itself.
class Booster : public Enemy {
public:
    static constexpr double FIRST_BOOST_PERIOD = 2.0;  // seconds
    static constexpr double BOOST_PERIOD = 4.0;
    static constexpr double ZONE_RADIUS = 320;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;

    explicit Booster(double size);

    std::shared_ptr<engine::AudioStream> boost_sound;
    double hp_boost = 1.5;
    double damage_boost = 0.25;
    double speed_boost = 0.5;
    std::vector<engine::Handle<Enemy>> boostable;

    void _on_BoostZone_body_entered(Enemy* enemy);
    void _on_BoostZone_body_exited(Enemy* enemy);
    void _on_BoostTimer_timeout();
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;

    engine::Area2D* boost_zone() const { return boost_zone_.get(); }
    engine::Timer* boost_timer() const { return boost_timer_; }

protected:
    void _ready() override;

private:
    engine::Handle<engine::Area2D> boost_zone_;
    engine::Timer* boost_timer_ = nullptr;
};

}  // namespace game
