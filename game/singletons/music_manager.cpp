/*
 * Plays the playlist endlessly in shuffled order, fading in each track. _ready() creates the
 * player and reads the track paths; play() draws a track, starts it quietly and asks for a fade,
 * and the player's finished signal calls play() again. Fades run one at a time, and those asked
 * for meanwhile wait in a queue that _on_tween_finished() works through.
 */
#include "game/singletons/music_manager.h"

#include "engine/audio/audio_stream.h"
#include "engine/engine.h"

namespace game {

MusicManager::MusicManager() : engine::Node("MusicManager") {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void MusicManager::_ready() {
    engine::Engine& eng = engine_of(*this);
    // A generator of its own, derived from the engine's seed: the same seed gives the same track
    // order.
    shuffle_rng_.set_seed(eng.rng().seed() ^ 0x6d75736963ULL);
    // Created before the playlist is read, because play() and current_track() use the player even
    // when reading fails.
    player = add_new<engine::MusicPlayer>("MusicPlayer");
    player->bus = std::string(bus);
    player->finished.connect(this, &MusicManager::_on_player_finished);

    std::shared_ptr<const engine::Variant> config;
    if (eng.files().read_json(PLAYLIST_PATH, config) != engine::Error::OK) {
        eng.log().error("music: cannot read the playlist " + std::string(PLAYLIST_PATH));
        // The track list stays empty, which makes play() return without starting anything.
        return;
    }
    for (const engine::Variant& path : config->get("music_tracks").as_array()) {
        if (path.is_string() && !path.to_string().empty()) {
            music_tracks.push_back(path.to_string());
        } else {
            eng.log().error("music: the playlist holds " + path.to_string() +
                            ", not a track's path");
        }
    }
}

std::string MusicManager::current_track() const {
    return player->stream ? player->stream->resource_path() : std::string();
}

// Draws from a shuffled copy that is refilled only when used up, so each entry comes once per
// round. music_tracks must not be empty, or back() would have nothing to return; play() checks
// this.
std::string MusicManager::take_last_track() {
    if (shuffled_tracks.empty()) {
        shuffled_tracks = music_tracks;
        shuffle_rng_.shuffle(shuffled_tracks);
    }
    std::string track = std::move(shuffled_tracks.back());
    shuffled_tracks.pop_back();
    return track;
}

void MusicManager::play(std::optional<double> volume) {
    // Read before the volume drops to TRACK_START_DB below; afterwards the fade would have no
    // louder level to return to.
    const double target = volume.value_or(player->get_volume_db());
    if (music_tracks.empty()) return;
    std::string track = take_last_track();
    // The track that just played is skipped, not played twice in a row; a playlist of one track
    // has nothing else to play and plays it again.
    if (track == current_track() && !shuffled_tracks.empty()) track = take_last_track();
    auto stream = engine_of(*this).resources().load_as<engine::AudioStream>(track);
    if (!stream) return;  // the loader has said why; the music stops here
    player->stream = std::move(stream);
    // Set before tween(), which takes the player's current volume as its starting point.
    player->set_volume_db(TRACK_START_DB);
    player->play();
    tween(target);
}

void MusicManager::tween(double to, std::optional<double> from, double duration) {
    // The starting volume is fixed when the fade is asked for, even if it then waits in the queue.
    const Fade fade{to, from.value_or(player->get_volume_db()), duration};
    if (fading_) {
        waiting_fades_.push_back(fade);
    } else {
        start_fade(fade);
    }
}

void MusicManager::start_fade(const Fade& fade) {
    fading_ = true;
    _tween = create_tween();
    _tween->tween_method<double>([this](const double& db) { player->set_volume_db(db); }, fade.from,
                                 fade.to, fade.duration);
    _tween->finished.connect(this, &MusicManager::_on_tween_finished);
}

void MusicManager::_on_tween_finished() {
    // Cleared first, so that with an empty queue the next tween() starts at once; start_fade()
    // sets it again otherwise.
    fading_ = false;
    if (waiting_fades_.empty()) return;
    const Fade next = waiting_fades_.front();
    waiting_fades_.pop_front();
    start_fade(next);
}

void MusicManager::_on_player_finished() { play(); }

}  // namespace game
