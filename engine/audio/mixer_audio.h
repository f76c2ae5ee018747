#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class Log;

// Sound through SDL_mixer: 32 channels for sounds, its music stream for music. SDL_mixer has
// no pitch, so a sound played at another pitch is resampled once and kept (the most recently
// used, within a budget of memory). SDL_mixer reports ends on its audio thread; they wait in a
// locked list until the main loop collects them.
class MixerAudio : public AudioBackend {
public:
    static constexpr int CHANNELS = 32;

    // Opens the device; null (logged) when there is none.
    static std::unique_ptr<MixerAudio> open(Log& log);
    ~MixerAudio() override;

    bool is_silent() const override { return false; }
    uint64_t play_sound(const SoundRequest& request) override;
    void set_voice(uint64_t voice, double gain, double pan) override;
    void stop_voice(uint64_t voice) override;
    bool play_music(const SoundRequest& request) override;
    void set_music_gain(double gain) override;
    void stop_music() override;
    void collect_finished(double delta, std::vector<uint64_t>& voices, bool& music_ended) override;

private:
    explicit MixerAudio(Log& log) : log_(log) {}
    Mix_Chunk* chunk_for(const std::shared_ptr<AudioStream>& stream, double pitch);
    Mix_Chunk* resample(const Mix_Chunk* source, double pitch) const;
    void evict();
    int channel_of(uint64_t voice) const;
    static void on_channel_done(int channel);
    static void on_music_done();

    struct Cached {
        Mix_Chunk* chunk = nullptr;
        size_t bytes = 0;
        std::list<std::tuple<const AudioStream*, int>>::iterator use;
    };

    Log& log_;
    int frequency_ = 44100;
    int channels_ = 2;
    std::map<std::tuple<const AudioStream*, int>, Cached> chunks_;  // by stream and pitch step
    std::list<std::tuple<const AudioStream*, int>> use_order_;      // most recent first
    std::map<const AudioStream*, std::weak_ptr<AudioStream>> streams_;
    size_t cached_bytes_ = 0;
    uint64_t voice_on_channel_[CHANNELS] = {};
    uint64_t next_voice_ = 1;
    std::shared_ptr<AudioStream> music_stream_;
    _Mix_Music* music_ = nullptr;

    static std::mutex done_lock_;
    static std::vector<uint64_t> done_voices_;
    static bool music_done_;
    static MixerAudio* instance_;
};

}  // namespace engine
