#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_stream.h"
#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Timer;
}  // namespace engine

namespace game {

// Kind 5: revs up. Each tick of its "BoostTimer" adds `speed_on_boost` to its speed, up to
// `max_speed_boosts` times; every hit it lands takes all of it back.
class Revver : public Enemy {
public:
    static constexpr double BOOST_PERIOD = 1.0;  // seconds
    static constexpr double BOOST_SOUND_DB = -10;
    static constexpr double SOUND_PITCH_SPREAD = 0.2;

    explicit Revver(double size);

    std::shared_ptr<engine::AudioStream> speed_boost_sound;
    int64_t max_speed_boosts = 10;
    int64_t speed_on_boost = 45;
    int64_t boosts = 0;

    void _on_BoostTimer_timeout();
    void _on_hit_something(engine::Node* thing_hit) override;

    engine::Timer* boost_timer() const { return boost_timer_; }

protected:
    void _ready() override;

private:
    engine::Timer* boost_timer_ = nullptr;
};

}  // namespace game
