#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "engine/math/random.h"

namespace game {

// The global service of the music: one player on the "Music" bus going through the playlist in
// shuffled passes without end, each track fading in from -20 dB, and fades of its volume that
// wait for the one under way. It keeps playing while the tree is paused. Every piece of music
// goes through it.
//
// The playlist is read from PLAYLIST_PATH at start; a track is loaded when it is first played.
// The shuffles draw from a generator of the service's own.
class MusicManager : public engine::Node {
public:
    static constexpr std::string_view PLAYLIST_PATH = "res://singletons/music_manager.json";
    static constexpr std::string_view bus = "Music";
    // Where each track starts before it fades in.
    static constexpr double TRACK_START_DB = -20.0;

    MusicManager();

    // The playlist, and what is left of the present shuffled pass over it (taken from the back);
    // resource paths.
    std::vector<std::string> music_tracks;
    std::vector<std::string> shuffled_tracks;
    engine::MusicPlayer* player = nullptr;

    // Starts the next track of the pass (a new pass when it is used up, skipping the track that
    // just played) at -20 dB and fades it to `volume` (by default the volume as it stands).
    void play(std::optional<double> volume = std::nullopt);
    // Fades the volume linearly from `from` (by default the volume as it stands now) to `to` dB
    // over `duration` seconds; while another fade runs, this one starts when that one ends.
    void tween(double to, std::optional<double> from = std::nullopt, double duration = 1.0);
    // Fades from the volume as it stands to `volume_db` over `seconds`.
    void fade_to(double volume_db, double seconds) { tween(volume_db, std::nullopt, seconds); }

    double volume_db() const { return player->get_volume_db(); }
    bool is_fading() const { return fading_; }
    // The path of the track in the player; empty before the first.
    std::string current_track() const;

protected:
    void _ready() override;

private:
    struct Fade {
        double to;
        double from;
        double duration;
    };
    void start_fade(const Fade& fade);
    void _on_tween_finished();
    void _on_player_finished();
    std::string take_last_track();

    std::shared_ptr<engine::Tween> _tween;
    bool fading_ = false;
    std::deque<Fade> waiting_fades_;
    engine::RandomNumberGenerator shuffle_rng_;
};

}  // namespace game
