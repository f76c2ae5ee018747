#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/silent_audio.h"
#include "engine/core/object.h"

namespace engine {

class FileSystem;
class Log;
class Node;
class ResourceLoader;

// What plays a sound and hears of its end.
class SoundOwner {
public:
    virtual ~SoundOwner() = default;
    virtual void sound_finished(uint64_t voice) = 0;
    // Its gain and pan as they stand (buses, distance), when a bus changes.
    virtual void refresh_voice() = 0;
};

// The game's sound: buses with volumes in decibels ("Master" over "Music", "Sound" and any
// other), and the backend that plays, silent until a device is opened (headless runs and tests
// stay silent, and keep a record of what was played). Sounds that end are handed to their
// players by `update`, on the main thread, at the start of a frame. The engine root owns it.
class Audio {
public:
    Audio(ResourceLoader& resources, FileSystem& files, Log& log);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the sound device through SDL_mixer; false (logged) keeps the silent backend.
    bool open_device();
    bool is_silent() const { return backend_->is_silent(); }

    // ---- buses
    void set_bus_volume_db(std::string_view bus, double db);
    double get_bus_volume_db(std::string_view bus) const;
    // Linear volume from 0 to 1: 0 mutes.
    void set_bus_volume_linear(std::string_view bus, double linear);
    double get_bus_volume_linear(std::string_view bus) const;
    void set_bus_mute(std::string_view bus, bool mute);
    bool is_bus_muted(std::string_view bus) const;
    // The linear gain of a bus, the master bus's included.
    double bus_gain(std::string_view bus) const;
    static double db_to_linear(double db);
    static double linear_to_db(double linear);

    // ---- for players
    uint64_t play_sound(SoundOwner& owner, Node* node, const SoundRequest& request);
    void set_voice(uint64_t voice, double gain, double pan) {
        backend_->set_voice(voice, gain, pan);
    }
    void stop(uint64_t voice);
    bool play_music(SoundOwner& owner, Node* node, const SoundRequest& request);
    void set_music_gain(double gain) { backend_->set_music_gain(gain); }
    void stop_music(const SoundOwner& owner);
    // Hands ended sounds to their players; the engine calls it every frame.
    void update(double delta);

    // ---- the silent backend's record (empty with a device)
    const std::vector<SilentAudio::Played>& played() const;
    void clear_played();
    // Stops or resumes adding to the record: a benchmark playing thousands of sounds keeps none.
    void record_played(bool on);

private:
    struct Bus {
        double db = 0.0;
        bool mute = false;
    };
    struct Voice {
        SoundOwner* owner = nullptr;
        Handle<Node> node;
    };
    void refresh_all();
    // The voice's entry, or null when it is not playing.
    std::pair<uint64_t, Voice>* find_voice(uint64_t voice);
    void forget_voice(std::pair<uint64_t, Voice>* entry);

    Log& log_;
    std::unique_ptr<AudioBackend> backend_;
    SilentAudio* silent_ = nullptr;  // the backend, while silent
    std::map<std::string, Bus, std::less<>> buses_;
    // The voices playing: few at a time, so a list that keeps its room between sounds.
    std::vector<std::pair<uint64_t, Voice>> voices_;
    SoundOwner* music_owner_ = nullptr;
    Handle<Node> music_node_;
    std::vector<uint64_t> finished_;
};

}  // namespace engine
