#include "engine/audio/silent_audio.h"

#include "engine/audio/audio_stream.h"

namespace engine {

uint64_t SilentAudio::play_sound(const SoundRequest& r) {
    if (!r.stream || playing_.size() >= VOICES) return 0;
    played_.push_back(
        {r.stream->resource_path(), r.bus, r.volume_db, r.pitch, r.position, false, r.gain});
    uint64_t voice = next_voice_++;
    playing_[voice] = r.stream->length_hint / (r.pitch > 0 ? r.pitch : 1.0);
    return voice;
}

bool SilentAudio::play_music(const SoundRequest& r) {
    if (!r.stream) return false;
    played_.push_back(
        {r.stream->resource_path(), r.bus, r.volume_db, 1.0, std::nullopt, true, r.gain});
    music_left_ = r.stream->length_hint;
    return true;
}

void SilentAudio::collect_finished(double delta, std::vector<uint64_t>& voices, bool& music_ended) {
    for (auto it = playing_.begin(); it != playing_.end();) {
        it->second -= delta;
        if (it->second <= 0.0) {
            voices.push_back(it->first);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    if (music_left_ >= 0.0) {
        music_left_ -= delta;
        if (music_left_ < 0.0) music_ended = true;
    }
}

}  // namespace engine
