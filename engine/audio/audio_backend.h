#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class AudioStream;

// What a player asks to be played.
struct SoundRequest {
    std::shared_ptr<AudioStream> stream;
    double gain = 1.0;   // linear, buses included
    double pitch = 1.0;  // 2: an octave up and half as long
    double pan = 0.0;    // -1 left to 1 right
    std::string bus;
    double volume_db = 0.0;           // the player's own volume, for the record
    std::optional<Vector2> position;  // positional players
};

// Where sounds go: SDL_mixer, or nowhere (the silent backend). Voice numbers are never reused.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool is_silent() const = 0;
    // Starts a sound: its voice, or 0 when it cannot play (no free channel, no sound).
    virtual uint64_t play_sound(const SoundRequest& request) = 0;
    virtual void set_voice(uint64_t voice, double gain, double pan) = 0;
    virtual void stop_voice(uint64_t voice) = 0;
    virtual bool play_music(const SoundRequest& request) = 0;
    virtual void set_music_gain(double gain) = 0;
    virtual void stop_music() = 0;
    // Moves time on by `delta` seconds and hands over the voices that ended since the last
    // call (and whether the music did), on the main thread.
    virtual void collect_finished(double delta, std::vector<uint64_t>& voices,
                                  bool& music_ended) = 0;
};

}  // namespace engine
