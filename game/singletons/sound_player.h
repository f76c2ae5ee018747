#pragma once

#include <memory>

namespace engine {
class AudioStream;
}

namespace game {

// Plays the game's sounds that have no place in the world. The sound manager is the one the
// game uses.
class SoundPlayer {
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    virtual ~SoundPlayer() = default;

    // Queues `sound` to play at `volume_mod` dB with pitch 1 plus a uniform draw within
    // +-`pitch_rand`; with `always_play` it waits for the next free player in any case.
    virtual void play(std::shared_ptr<engine::AudioStream> sound, double volume_mod = 0.0,
                      double pitch_rand = 0.0, bool always_play = false) = 0;
};

}  // namespace game
