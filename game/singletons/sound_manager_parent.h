#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_stream.h"
#include "engine/core/fifo_queue.h"
#include "engine/core/node.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"

namespace game {

// A one-shot sound waiting for a free player: what plays, its volume offset in decibels, its
// pitch spread and, for the positional service, where it is heard.
struct SoundEntry {
    std::shared_ptr<engine::AudioStream> sound;
    double volume = 0.0;
    double pitch_rand = 0.0;
    engine::Vector2 position;
};

// The pool behind the one-shot sound services: `num_players` players of type Player on the
// "Sound" bus, fed from a short queue one sound a frame, oldest first, so that a burst of hits or
// pickups never starts more sounds than the pool holds. A player goes back to the end of the
// free list when its sound ends. The pool keeps playing while the tree is paused, so the menus
// over a paused run have their sounds. It owns its players, as its children.
//
// The pitch is drawn from a generator of the pool's own: sounds never shift the draws of a run.
template <class Player>
class SoundManagerParent : public engine::Node {
public:
    // The most sounds that may wait, but for those sent with always_play.
    static constexpr size_t MAX_SOUNDS = 32;
    static constexpr int num_players = 12;
    static constexpr std::string_view bus = "Sound";

    explicit SoundManagerParent(std::string name) : engine::Node(std::move(name)) {
        set_process_mode(engine::ProcessMode::ALWAYS);
    }

    // The free players, in the order they became free.
    engine::FifoQueue<Player*> players_available;
    // The waiting sounds, oldest first.
    engine::FifoQueue<SoundEntry> sounds_to_play;

protected:
    virtual std::unique_ptr<Player> instance_player() = 0;
    // Prepares the next free player, players_available.front(), for `entry` before it starts.
    virtual void set_additional_properties_if_needed(const SoundEntry& /*entry*/) {}

    // Queues a sound while a player is free and fewer than MAX_SOUNDS wait, and always with
    // `always_play`; anything else is dropped without notice, and costs nothing. A sound that
    // could not be loaded (null; its loader said so) is dropped as well.
    void queue_sound(SoundEntry entry, bool always_play) {
        if (!entry.sound) return;
        if (always_play || (!players_available.empty() && sounds_to_play.size() < MAX_SOUNDS))
            sounds_to_play.push_back(std::move(entry));
    }

    void _ready() override {
        pitch_rng_.set_seed(engine::engine_of(*this).rng().seed() ^
                            std::hash<std::string>{}(get_name()));
        for (int i = 0; i < num_players; ++i) {
            Player* player = add_child(instance_player());
            player->set_name("Player" + std::to_string(i + 1));
            player->bus = std::string(bus);
            player->finished.connect(this, &SoundManagerParent::_on_player_finished, 0, player);
            players_available.push_back(player);
        }
        set_process(true);
    }

    // Starts the oldest waiting sound on the first free player: at most one a frame.
    void _process(double /*delta*/) override {
        if (sounds_to_play.empty() || players_available.empty()) return;
        SoundEntry entry = std::move(sounds_to_play.front());
        sounds_to_play.pop_front();
        set_additional_properties_if_needed(entry);
        Player* player = players_available.front();
        player->stream = std::move(entry.sound);
        player->set_volume_db(entry.volume);
        player->pitch_scale = 1.0;
        if (entry.pitch_rand != 0.0)
            player->pitch_scale += pitch_rng_.randf_range(-entry.pitch_rand, entry.pitch_rand);
        player->play();
        // A sound the device had no voice for never ends: its player stays free.
        if (player->is_playing()) players_available.pop_front();
    }

private:
    void _on_player_finished(Player* player) { players_available.push_back(player); }

    engine::RandomNumberGenerator pitch_rng_;
};

}  // namespace game
