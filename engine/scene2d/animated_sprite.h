#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class SpriteFrames;

// A picture that runs through the frames of an animation of its SpriteFrames, in idle steps.
// A looping animation starts over after its last frame; one that does not loop stays on it and
// stops. `animation_finished` is emitted each time the last frame has had its time.
class AnimatedSprite : public Node2D {
public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite");

    const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return frames_; }
    void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);
    const std::string& get_animation() const { return animation_; }
    // Shows the first frame of another animation (playing or not).
    void set_animation(std::string name);
    // Plays `name` (the current animation when empty) from its first frame, or goes on with
    // the current one when it is already playing.
    void play(const std::string& name = "");
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    size_t get_frame() const { return frame_; }
    void set_frame(size_t frame);
    double speed_scale = 1.0;

    bool is_centered() const { return centered_; }
    void set_centered(bool centered);
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 offset);
    void set_flip_h(bool flip);
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_v(bool flip);
    bool is_flipped_v() const { return flip_v_; }

    Signal<> animation_finished;
    Signal<> frame_changed;

protected:
    void _draw(DrawList& draw) override;
    void process_internal(double delta) override;

private:
    size_t frame_count() const;

    std::shared_ptr<SpriteFrames> frames_;
    std::string animation_ = "default";
    size_t frame_ = 0;
    double frame_time_ = 0.0;
    Vector2 offset_;
    bool playing_ = false;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
