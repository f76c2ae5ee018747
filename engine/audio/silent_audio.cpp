/*
 * Keeps time for sounds that are not heard: starting one stores its voice with the seconds it has
 * left, and collect_finished counts these down and reports the voices that ran out.
 */
#include "engine/audio/silent_audio.h"

#include <vector>

#include "engine/audio/audio_stream.h"

namespace engine {

uint64_t SilentAudio::play_sound(const SoundRequest& r) {
    if (!r.stream || playing_.size() >= VOICES) return 0;
    if (recording_) {
        played_.push_back(
            {r.stream->resource_path(), r.bus, r.volume_db, r.pitch, r.position, false, r.gain});
    }
    uint64_t voice = next_voice_++;
    // A 3 second hint at pitch 2 lasts 1.5 seconds; a pitch of zero or less counts as 1.
    playing_.emplace_back(voice, r.stream->length_hint / (r.pitch > 0 ? r.pitch : 1.0));
    return voice;
}

void SilentAudio::stop_voice(uint64_t voice) {
    std::erase_if(playing_, [voice](const auto& p) { return p.first == voice; });
}

bool SilentAudio::play_music(const SoundRequest& r) {
    if (!r.stream) return false;
    played_.push_back(
        {r.stream->resource_path(), r.bus, r.volume_db, 1.0, std::nullopt, true, r.gain});
    music_left_ = r.stream->length_hint;
    return true;
}

void SilentAudio::collect_finished(double delta, std::vector<uint64_t>& voices, bool& music_ended) {
    size_t kept = 0;
    for (auto& [voice, left] : playing_) {
        left -= delta;
        if (left <= 0.0) {
            voices.push_back(voice);
        } else {
            // Voices still running move down over finished ones, which keeps the order; `kept`
            // never passes the entry being read.
            playing_[kept++] = {voice, left};
        }
    }
    playing_.resize(kept);
    if (music_left_ >= 0.0) {
        music_left_ -= delta;
        // Negative means no music, so the end is reported once.
        if (music_left_ < 0.0) music_ended = true;
    }
}

}  // namespace engine
