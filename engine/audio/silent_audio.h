#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The backend of headless runs and tests: plays nothing, lets each sound last its stream's
// length hint, and keeps a record of what was asked.
class SilentAudio : public AudioBackend {
public:
    struct Played {
        std::string path;
        std::string bus;
        double volume_db = 0.0;
        double pitch = 1.0;
        std::optional<Vector2> position;
        bool music = false;
        double gain = 1.0;  // as it started: linear, the buses' included; 0 is muted
    };
    static constexpr size_t VOICES = 32;

    bool is_silent() const override { return true; }
    uint64_t play_sound(const SoundRequest& request) override;
    void set_voice(uint64_t, double, double) override {}
    void stop_voice(uint64_t voice) override;
    bool play_music(const SoundRequest& request) override;
    void set_music_gain(double) override {}
    void stop_music() override { music_left_ = -1.0; }
    void collect_finished(double delta, std::vector<uint64_t>& voices, bool& music_ended) override;

    // Whether sounds asked are added to the record (on at first); benchmarks turn it off.
    void set_recording(bool on) { recording_ = on; }
    const std::vector<Played>& played() const { return played_; }
    void clear_played() { played_.clear(); }
    size_t playing_count() const { return playing_.size(); }

private:
    std::vector<Played> played_;
    bool recording_ = true;
    // Voice and seconds left, oldest first: at most VOICES, in a list that keeps its room.
    std::vector<std::pair<uint64_t, double>> playing_;
    uint64_t next_voice_ = 1;
    double music_left_ = -1.0;
};

}  // namespace engine
