#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

// Plays named animations: value tracks are set at every step, method tracks are called as the
// playhead passes their keys, and `animation_finished(name)` is emitted when a non-looping
// animation reaches its end. Runs in the idle step (or the physics step) while playing.
class AnimationPlayer : public Node {
public:
    enum class Callback { IDLE, PHYSICS };

    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    void add_animation(const std::string& name, std::shared_ptr<Animation> animation);
    bool has_animation(const std::string& name) const;
    std::shared_ptr<Animation> get_animation(const std::string& name) const;

    // Plays `name` (empty: the current or last played one). `custom_blend` seconds mix it in
    // from the animation playing before (negative: `default_blend_time`). Playing the animation
    // that is already playing goes on from where it is.
    void play(const std::string& name = "", double custom_blend = -1.0, double custom_speed = 1.0,
              bool from_end = false);
    void play_backwards(const std::string& name = "", double custom_blend = -1.0);
    // Stops; with `reset` the position goes back to the start.
    void stop(bool reset = true);
    bool is_playing() const { return playing_; }
    // The animation playing, empty when stopped.
    std::string current_animation() const { return playing_ ? current_ : std::string(); }
    const std::string& assigned_animation() const { return current_; }
    double current_animation_position() const { return position_; }
    double current_animation_length() const;
    // Moves the playhead; with `update` the values at the new position are applied.
    void seek(double seconds, bool update = false);
    // Steps the animation by hand.
    void advance(double delta);

    double playback_speed = 1.0;
    double default_blend_time = 0.0;
    void set_process_callback(Callback callback);

    Signal<std::string> animation_started;
    Signal<std::string> animation_finished;

protected:
    void _process(double delta) override;
    void _physics_process(double delta) override;

private:
    void update_processing();

    std::map<std::string, std::shared_ptr<Animation>> animations_;
    std::string current_;
    std::shared_ptr<Animation> anim_;
    double position_ = 0.0;
    double speed_ = 1.0;  // custom speed of this play, negative backwards
    bool playing_ = false;
    bool fresh_ = false;  // keys at the start position are still to be called
    Callback callback_ = Callback::IDLE;

    std::shared_ptr<Animation> blend_from_;
    double blend_from_position_ = 0.0;
    double blend_time_ = 0.0;
    double blend_elapsed_ = 0.0;
};

}  // namespace engine
