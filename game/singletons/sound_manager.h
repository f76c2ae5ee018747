#pragma once

#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "game/singletons/sound_manager_parent.h"
#include "game/singletons/sound_player.h"

namespace game {

// The global service of the interface's and the game's non-positional one-shot sounds: buttons,
// panels, rewards, ticks. Every such sound goes through it (see SoundManagerParent).
class SoundManager : public SoundManagerParent<engine::AudioStreamPlayer>, public SoundPlayer {
public:
    SoundManager() : SoundManagerParent("SoundManager") {}

    // Queues `sound` to play at `volume_mod` dB with pitch 1 plus a uniform draw within
    // +-`pitch_rand`. It waits only while a player is free and fewer than MAX_SOUNDS wait; with
    // `always_play` it waits in any case, for the next free player.
    void play(std::shared_ptr<engine::AudioStream> sound, double volume_mod = 0.0,
              double pitch_rand = 0.0, bool always_play = false) override;

protected:
    std::unique_ptr<engine::AudioStreamPlayer> instance_player() override;
};

}  // namespace game
