#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "engine/math/vector2.h"

namespace game {

// What plays a one-shot sound heard at a place in the world. The positional sound service
// implements it and is found among the global services by its name.
class PositionalSoundPlayer {
public:
    static constexpr std::string_view SERVICE_NAME = "SoundManager2D";

    virtual ~PositionalSoundPlayer() = default;
    // `volume_mod` in decibels; the pitch is 1 plus a uniform draw within +-`pitch_rand`; with
    // `always_play` the sound is not dropped when the players are busy.
    virtual void play(std::shared_ptr<engine::AudioStream> sound, engine::Vector2 pos,
                      double volume_mod = 0.0, double pitch_rand = 0.0,
                      bool always_play = false) = 0;
};

}  // namespace game
