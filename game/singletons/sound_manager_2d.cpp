/*
 * Queues sounds together with their world position and moves the chosen player there before it
 * starts.
 */
#include "game/singletons/sound_manager_2d.h"

#include <utility>

namespace game {

void SoundManager2D::play(std::shared_ptr<engine::AudioStream> sound, engine::Vector2 pos,
                          double volume_mod, double pitch_rand, bool always_play) {
    queue_sound({std::move(sound), volume_mod, pitch_rand, pos}, always_play);
}

std::unique_ptr<engine::AudioStreamPlayer2D> SoundManager2D::instance_player() {
    return std::make_unique<engine::AudioStreamPlayer2D>();
}

// The pool calls this while the chosen player is still at the front of the free list, which must
// not be empty here.
void SoundManager2D::set_additional_properties_if_needed(const SoundEntry& entry) {
    players_available.front()->set_global_position(entry.position);
}

}  // namespace game
