/*
 * Hands sound requests to the shared pool with a default position, and supplies that pool with the
 * plain, non-positional players it runs.
 */
#include "game/singletons/sound_manager.h"

#include <utility>

namespace game {

void SoundManager::play(std::shared_ptr<engine::AudioStream> sound, double volume_mod,
                        double pitch_rand, bool always_play) {
    queue_sound({std::move(sound), volume_mod, pitch_rand, {}}, always_play);
}

std::unique_ptr<engine::AudioStreamPlayer> SoundManager::instance_player() {
    return std::make_unique<engine::AudioStreamPlayer>();
}

}  // namespace game
