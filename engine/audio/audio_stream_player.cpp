/*
 * Turns the settings of three kinds of player node into requests to Audio and follows what they
 * started. The two sound players remember a voice number, 0 meaning nothing plays, while the music
 * player keeps a flag, as music has no number. Audio calls back sound_finished when a sound ends
 * by itself and refresh_voice when a bus changes. The calls to Audio are made only while the node
 * is inside the tree, so leaving it stops the sound first.
 */
#include "engine/audio/audio_stream_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.h"
#include "engine/render/screen.h"

namespace engine {

// ---- AudioStreamPlayer

double AudioStreamPlayer::gain() const {
    return Audio::db_to_linear(volume_db_) * require<Audio>().bus_gain(bus);
}

void AudioStreamPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (voice_) refresh_voice();
}

void AudioStreamPlayer::play() {
    if (!is_inside_tree() || !stream) return;
    // Only one voice number is kept, so the old sound must be stopped before its number is
    // overwritten. If Audio returns 0, is_playing stays false.
    stop();
    SoundRequest r{stream, gain(), pitch_scale, 0.0, bus, volume_db_, std::nullopt};
    voice_ = require<Audio>().play_sound(*this, this, r);
}

void AudioStreamPlayer::stop() {
    if (voice_ && is_inside_tree()) require<Audio>().stop(voice_);
    voice_ = 0;
}

void AudioStreamPlayer::exit_tree_internal() {
    // Comes before the base class's own work, because stop reaches Audio only while the node
    // counts as inside the tree.
    stop();
    Node::exit_tree_internal();
}

void AudioStreamPlayer::sound_finished(uint64_t voice) {
    // An end reported for an earlier voice must not mark the current one as finished.
    if (voice != voice_) return;
    // Cleared before the signal, so a handler can call play again and keep its new voice.
    voice_ = 0;
    finished.emit();
}

void AudioStreamPlayer::refresh_voice() {
    if (voice_ && is_inside_tree()) require<Audio>().set_voice(voice_, gain(), 0.0);
}

// ---- AudioStreamPlayer2D

AudioStreamPlayer2D::AudioStreamPlayer2D(std::string name) : Node2D(std::move(name)) {
    // Turns on process_internal, which keeps gain and pan in step as the node or the view moves.
    set_process_internal(true);
}

void AudioStreamPlayer2D::place(double& gain, double& pan) const {
    const Screen& view = require<Screen>();
    Vector2 screen = view.get_viewport_size();
    Vector2 listener = view.screen_to_world(screen * 0.5);
    Vector2 d = get_global_position() - listener;
    // With max_distance 2000, a sound 500 away has a falloff of 0.75, and an attenuation of 2
    // makes that about 0.56. A max_distance of zero or less turns the fading off.
    double falloff = max_distance > 0 ? std::clamp(1.0 - d.length() / max_distance, 0.0, 1.0) : 1.0;
    gain = Audio::db_to_linear(volume_db_) * require<Audio>().bus_gain(bus) *
           std::pow(falloff, attenuation);
    // Full to one side at half a screen width: on a screen 1280 wide, an offset of 320 to the
    // right gives 0.5.
    pan = std::clamp(d.x / (screen.x * 0.5), -1.0, 1.0);
}

void AudioStreamPlayer2D::set_volume_db(double db) {
    volume_db_ = db;
    if (voice_) refresh_voice();
}

void AudioStreamPlayer2D::play() {
    if (!is_inside_tree() || !stream) return;
    stop();
    SoundRequest r{stream, 1.0, pitch_scale, 0.0, bus, volume_db_, get_global_position()};
    // Fills in the gain and pan, which the request above holds only as placeholders, so the sound
    // starts at its right place.
    place(r.gain, r.pan);
    voice_ = require<Audio>().play_sound(*this, this, r);
}

void AudioStreamPlayer2D::stop() {
    if (voice_ && is_inside_tree()) require<Audio>().stop(voice_);
    voice_ = 0;
}

void AudioStreamPlayer2D::exit_tree_internal() {
    stop();
    Node2D::exit_tree_internal();
}

void AudioStreamPlayer2D::process_internal(double) {
    if (voice_) refresh_voice();
}

void AudioStreamPlayer2D::sound_finished(uint64_t voice) {
    if (voice != voice_) return;
    voice_ = 0;
    finished.emit();
}

void AudioStreamPlayer2D::refresh_voice() {
    if (!voice_ || !is_inside_tree()) return;
    double gain = 0.0, pan = 0.0;
    place(gain, pan);
    require<Audio>().set_voice(voice_, gain, pan);
}

// ---- MusicPlayer

void MusicPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (playing_) refresh_voice();
}

void MusicPlayer::play() {
    if (!is_inside_tree() || !stream) return;
    Audio& audio = require<Audio>();
    double gain = Audio::db_to_linear(volume_db_) * audio.bus_gain(bus);
    // No stop is needed first, since a new piece replaces the one playing. The flag follows the
    // result, so a piece that fails to start does not count as playing.
    playing_ =
        audio.play_music(*this, this, {stream, gain, 1.0, 0.0, bus, volume_db_, std::nullopt});
}

void MusicPlayer::stop() {
    if (playing_ && is_inside_tree()) require<Audio>().stop_music(*this);
    playing_ = false;
}

void MusicPlayer::exit_tree_internal() {
    stop();
    Node::exit_tree_internal();
}

// The number is ignored: Audio passes 0 for music. The flag drops before the signal, so a handler
// may call play to loop the piece.
void MusicPlayer::sound_finished(uint64_t) {
    playing_ = false;
    finished.emit();
}

void MusicPlayer::refresh_voice() {
    if (playing_ && is_inside_tree())
        require<Audio>().set_music_gain(Audio::db_to_linear(volume_db_) *
                                        require<Audio>().bus_gain(bus));
}

}  // namespace engine
