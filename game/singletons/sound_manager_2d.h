#pragma once

#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/math/vector2.h"
#include "game/singletons/positional_sound_player.h"
#include "game/singletons/sound_manager_parent.h"

namespace game {

// The global service of one-shot sounds heard at a place in the world (shots, hits, pickups):
// fainter away from the middle of the view and panned toward their side. Its players move to
// each sound's place as it starts (see SoundManagerParent).
class SoundManager2D : public SoundManagerParent<engine::AudioStreamPlayer2D>,
                       public PositionalSoundPlayer {
public:
    SoundManager2D() : SoundManagerParent(std::string(SERVICE_NAME)) {}

    // As SoundManager::play, heard at the world position `pos`.
    void play(std::shared_ptr<engine::AudioStream> sound, engine::Vector2 pos,
              double volume_mod = 0.0, double pitch_rand = 0.0, bool always_play = false) override;

protected:
    std::unique_ptr<engine::AudioStreamPlayer2D> instance_player() override;
    void set_additional_properties_if_needed(const SoundEntry& entry) override;
};

}  // namespace game
