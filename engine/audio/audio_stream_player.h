#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class AudioStream;

// Plays its stream on a bus at `volume_db` and `pitch_scale` (2: an octave up). One sound at a
// time: `play` while playing starts over. `finished` is emitted when the sound ends by itself,
// not when stopped. Leaving the tree stops it. Sounds play on while the tree is paused.
class AudioStreamPlayer : public Node, public SoundOwner {
public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer") : Node(std::move(name)) {}

    std::shared_ptr<AudioStream> stream;
    double pitch_scale = 1.0;
    std::string bus = "Master";
    double get_volume_db() const { return volume_db_; }
    void set_volume_db(double db);

    void play();
    void stop();
    bool is_playing() const { return voice_ != 0; }

    Signal<> finished;

protected:
    void exit_tree_internal() override;

private:
    void sound_finished(uint64_t voice) override;
    void refresh_voice() override;
    double gain() const;

    double volume_db_ = 0.0;
    uint64_t voice_ = 0;
};

// An AudioStreamPlayer heard from a place in the world: fainter with distance from the middle
// of the screen (silent at `max_distance`, falling with the power `attenuation`), and panned
// toward its side.
class AudioStreamPlayer2D : public Node2D, public SoundOwner {
public:
    explicit AudioStreamPlayer2D(std::string name = "AudioStreamPlayer2D");

    std::shared_ptr<AudioStream> stream;
    double pitch_scale = 1.0;
    std::string bus = "Master";
    double max_distance = 2000.0;
    double attenuation = 1.0;
    double get_volume_db() const { return volume_db_; }
    void set_volume_db(double db);

    void play();
    void stop();
    bool is_playing() const { return voice_ != 0; }

    Signal<> finished;

protected:
    void exit_tree_internal() override;
    void process_internal(double delta) override;

private:
    void sound_finished(uint64_t voice) override;
    void refresh_voice() override;
    void place(double& gain, double& pan) const;

    double volume_db_ = 0.0;
    uint64_t voice_ = 0;
};

// Streams a piece of music on the "Music" bus (one piece plays at a time, whichever player
// started it last). `finished` is emitted when it ends by itself.
class MusicPlayer : public Node, public SoundOwner {
public:
    explicit MusicPlayer(std::string name = "MusicPlayer") : Node(std::move(name)) {}

    std::shared_ptr<AudioStream> stream;
    std::string bus = "Music";
    double get_volume_db() const { return volume_db_; }
    void set_volume_db(double db);

    void play();
    void stop();
    bool is_playing() const { return playing_; }

    Signal<> finished;

protected:
    void exit_tree_internal() override;

private:
    void sound_finished(uint64_t voice) override;
    void refresh_voice() override;

    double volume_db_ = 0.0;
    bool playing_ = false;
};

}  // namespace engine
