/*
 * Plays sounds and music through SDL_mixer. A sound is decoded once, resampled for its pitch,
 * cached as a chunk and put on a free channel, whose slot in voice_on_channel_ then holds the
 * voice number. SDL_mixer reports ends through callbacks, possibly on its audio thread, which only
 * write to shared lists under done_lock_; collect_finished later empties these on the caller's
 * thread. The callbacks carry no object pointer, so that state is static and a single instance may
 * exist at a time.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_stream.h"
#include "engine/audio/resample.h"
#include "engine/audio/sound_device_probe.h"
#include "engine/io/log.h"

namespace engine {
namespace {

constexpr size_t CACHE_BUDGET = 32u << 20;  // resampled and decoded sounds kept, in bytes
// Pitches are rounded to hundredths so that nearly equal ones share a cached chunk.
constexpr double PITCH_STEP = 0.01;

}  // namespace

std::mutex MixerAudio::done_lock_;
std::vector<uint64_t> MixerAudio::done_voices_;
bool MixerAudio::music_done_ = false;
MixerAudio* MixerAudio::instance_ = nullptr;

// Returns null when an instance already exists or a step fails, and a failed step undoes the ones
// before it.
std::unique_ptr<MixerAudio> MixerAudio::open(Log& log) {
    if (instance_) return nullptr;
    if (!may_have_sound_device()) {
        log.warn("No sound device found: playing silently.");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warn(std::string("No sound device (") + SDL_GetError() + "): playing silently.");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // Allowing no format changes keeps the samples signed 16-bit, which resample relies on. A
    // buffer of 1024 frames at 44100 Hz is about 23 ms of sound.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log.warn(std::string("Cannot open the sound device (") + Mix_GetError() +
                 "): playing silently.");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio(log));
    Uint16 format = 0;
    Mix_QuerySpec(&audio->frequency_, &format, &audio->channels_);
    Mix_AllocateChannels(CHANNELS);
    // Set before the callbacks are hooked, because on_channel_done finds the channel slots through
    // it.
    instance_ = audio.get();
    Mix_ChannelFinished(&MixerAudio::on_channel_done);
    Mix_HookMusicFinished(&MixerAudio::on_music_done);
    return audio;
}

MixerAudio::~MixerAudio() {
    // The callbacks go first so that the halts below report nothing. Playback stops before the
    // music and chunks are freed, and those are freed before the device closes.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(done_lock_);
    done_voices_.clear();
    instance_ = nullptr;
}

// On SDL_mixer's audio thread (or inside Mix_HaltChannel): only note it down.
void MixerAudio::on_channel_done(int channel) {
    // Halting a channel runs this on the halting thread, and the mutex is not recursive, so
    // Mix_HaltChannel must not be called with done_lock_ held.
    std::lock_guard<std::mutex> lock(done_lock_);
    if (instance_ && channel >= 0 && channel < CHANNELS &&
        instance_->voice_on_channel_[channel] != 0)
        done_voices_.push_back(instance_->voice_on_channel_[channel]);
}

void MixerAudio::on_music_done() {
    std::lock_guard<std::mutex> lock(done_lock_);
    music_done_ = true;
}

Mix_Chunk* MixerAudio::resample(const Mix_Chunk* src, double pitch) const {
    // A frame is one sample for each channel: 4 bytes in stereo, so a chunk of 400 bytes holds 100
    // frames.
    const size_t frame_bytes = static_cast<size_t>(channels_) * sizeof(int16_t);
    std::vector<int16_t> samples = resample_frames(reinterpret_cast<const int16_t*>(src->abuf),
                                                   src->alen / frame_bytes, channels_, pitch);
    if (samples.empty()) return nullptr;
    const size_t bytes = samples.size() * sizeof(int16_t);
    // SDL's allocator is used because Mix_FreeChunk gives both blocks back to SDL.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!buffer || !chunk) {
        SDL_free(buffer);
        SDL_free(chunk);
        return nullptr;
    }
    std::memcpy(buffer, samples.data(), bytes);
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

Mix_Chunk* MixerAudio::chunk_for(const std::shared_ptr<AudioStream>& stream, double pitch) {
    // The clamp limits steps to 10 through 800. A pitch of 1.234 becomes step 123 and is played at
    // 1.23.
    const int step = static_cast<int>(std::lround(std::clamp(pitch, 0.1, 8.0) / PITCH_STEP));
    auto key = std::make_tuple(stream.get(), step);
    // A stream at an address once used by another that is gone: forget the old one's sounds.
    auto known = streams_.find(stream.get());
    if (known != streams_.end() && known->second.expired()) {
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            if (std::get<0>(it->first) == stream.get()) {
                // chunks_, use_order_ and cached_bytes_ describe the same set, so an entry leaves
                // all three together.
                Mix_FreeChunk(it->second.chunk);
                cached_bytes_ -= it->second.bytes;
                use_order_.erase(it->second.use);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }
    streams_[stream.get()] = stream;
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        // Moves the entry to the front as the most recently used. Splicing keeps the iterator
        // stored in the chunk's entry valid.
        use_order_.splice(use_order_.begin(), use_order_, it->second.use);
        return it->second.chunk;
    }
    Mix_Chunk* made = nullptr;
    const int base_step = static_cast<int>(std::lround(1.0 / PITCH_STEP));
    if (step == base_step) {
        const std::string& data = stream->data();
        // The whole sound is decoded here, into the device's format. The final 1 makes SDL_mixer
        // close the memory reader, not free the stream's bytes.
        made = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
        if (!made) log_.warn("Cannot play \"" + stream->resource_path() + "\": " + Mix_GetError());
    } else if (Mix_Chunk* base = chunk_for(stream, 1.0)) {
        made = resample(base, step * PITCH_STEP);
    }
    // Failures are not cached, so the next play tries again.
    if (!made) return nullptr;
    use_order_.push_front(key);
    chunks_[key] = {made, made->alen, use_order_.begin()};
    cached_bytes_ += made->alen;
    evict();
    return made;
}

void MixerAudio::evict() {
    // Oldest first, never one a channel is playing.
    auto it = use_order_.end();
    // Walks from the least recently used end towards the front. If the chunks left are all
    // playing, the walk ends with the cache still over its budget.
    while (cached_bytes_ > CACHE_BUDGET && it != use_order_.begin()) {
        --it;
        auto entry = chunks_.find(*it);
        bool playing = false;
        for (int ch = 0; ch < CHANNELS && !playing; ++ch)
            playing = Mix_Playing(ch) && Mix_GetChunk(ch) == entry->second.chunk;
        // Freeing a chunk in use would cut its sound short.
        if (playing) continue;
        Mix_FreeChunk(entry->second.chunk);
        cached_bytes_ -= entry->second.bytes;
        chunks_.erase(entry);
        // Erasing returns the element behind, so the next step back lands on the one before: with
        // A, B, C, erasing C gives the end, and then B.
        it = use_order_.erase(it);
    }
}

uint64_t MixerAudio::play_sound(const SoundRequest& r) {
    if (!r.stream) return 0;
    Mix_Chunk* chunk = chunk_for(r.stream, r.pitch);
    if (!chunk) return 0;
    // -1 asks for the first free channel. With none free the call fails and the sound is dropped,
    // not queued.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= CHANNELS) return 0;
    uint64_t voice = next_voice_++;
    {
        std::lock_guard<std::mutex> lock(done_lock_);
        // Replaces what the slot held. If the earlier voice has ended but is not yet collected,
        // its number already waits in done_voices_, so its end is still reported.
        voice_on_channel_[channel] = voice;
    }
    set_voice(voice, r.gain, r.pan);
    return voice;
}

int MixerAudio::channel_of(uint64_t voice) const {
    for (int ch = 0; ch < CHANNELS; ++ch)
        if (voice_on_channel_[ch] == voice) return ch;
    return -1;
}

void MixerAudio::set_voice(uint64_t voice, double gain, double pan) {
    int ch = channel_of(voice);
    // The voice has ended and been collected, or its channel plays another by now, so there is
    // nothing to change.
    if (ch < 0) return;
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // Equal power to the sides, both full in the middle.
    const double p = std::clamp(pan, -1.0, 1.0);
    auto side = [](double x) {
        return static_cast<Uint8>(std::lround(std::min(1.0, std::sqrt(x)) * 255));
    };
    // A pan of 0.5 gives the left side sqrt(0.5) * 255, about 180, and the right the full 255. At
    // 1 the left is silent.
    Mix_SetPanning(ch, side(1 - p), side(1 + p));
}

void MixerAudio::stop_voice(uint64_t voice) {
    int ch = channel_of(voice);
    // The halt runs on_channel_done, so a stopped voice also reaches collect_finished, which frees
    // its slot.
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudio::play_music(const SoundRequest& r) {
    if (!r.stream) return false;
    stop_music();
    const std::string& data = r.stream->data();
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (!music_) {
        log_.warn("Cannot play the music \"" + r.stream->resource_path() + "\": " + Mix_GetError());
        return false;
    }
    music_stream_ = r.stream;  // its bytes are read while it plays
    // Set before the start, so the piece does not begin at the previous volume.
    set_music_gain(r.gain);
    return Mix_PlayMusic(music_, 1) == 0;
}

void MixerAudio::set_music_gain(double gain) {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerAudio::stop_music() {
    if (!music_) return;
    Mix_HookMusicFinished(nullptr);  // a stop asked for is no end to report
    Mix_HaltMusic();
    // Freed before music_stream_ is released, because the music reads straight from the stream's
    // bytes.
    Mix_FreeMusic(music_);
    music_ = nullptr;
    music_stream_.reset();
    Mix_HookMusicFinished(&MixerAudio::on_music_done);
}

void MixerAudio::collect_finished(double, std::vector<uint64_t>& voices, bool& music_ended) {
    std::lock_guard<std::mutex> lock(done_lock_);
    for (uint64_t v : done_voices_) {
        voices.push_back(v);
        // Only slots still holding the ended voice are cleared; a channel already given to a newer
        // voice keeps it.
        for (auto& slot : voice_on_channel_)
            if (slot == v) slot = 0;
    }
    done_voices_.clear();
    if (music_done_) music_ended = true;
    music_done_ = false;
}

}  // namespace engine
