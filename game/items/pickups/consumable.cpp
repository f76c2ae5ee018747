/*
 * Collects a consumable once: the base pickup tells the listeners, then a random pickup sound is
 * loaded and played.
 */
#include "game/items/pickups/consumable.h"

#include "engine/audio/audio_stream.h"
#include "engine/engine.h"
#include "game/singletons/sound_player.h"

namespace game {

void Consumable::pickup() {
    // The base has the same guard, but without this one a second call would play another sound.
    if (is_picked_up()) return;
    engine::Engine& eng = engine_of(*this);
    if (!consumable_data) {
        eng.log().error("pickup: a consumable without its data was collected; it pays nothing");
        queue_free();
        return;
    }
    // The data stays with the listeners even if the last of them lets the pickup go.
    const std::shared_ptr<ConsumableData> data = consumable_data;
    // This runs before the sounds are looked at, so a consumable without any is still collected.
    Item::pickup();
    const std::vector<std::string>& sounds = data->pickup_sounds;
    if (sounds.empty()) {
        eng.log().error("pickup: the consumable " + data->my_id + " has no pickup sound");
        return;
    }
    SoundPlayer* player = sound_player;
    auto sound =
        eng.resources().load_as<engine::AudioStream>(sounds[eng.rng().pick_index(sounds.size())]);
    if (player && sound) player->play(sound);
}

}  // namespace game
