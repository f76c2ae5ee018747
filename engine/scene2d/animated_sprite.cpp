/*
 * Steps a frame index through the current animation as time passes, and draws the picture at that
 * index. `process_internal` gathers scaled time in `frame_time_` and spends it one frame at a
 * time; `_draw` looks the picture up afresh by animation name and index. Changing the frames or
 * the animation resets both index and time, so leftover time never carries over to the new
 * pictures.
 */
#include "engine/scene2d/animated_sprite.h"

#include "engine/render/texture.h"
#include "engine/scene2d/sprite_frames.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : Node2D(std::move(name)) {
    set_process_internal(true);
}

void AnimatedSprite::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
    frames_ = std::move(frames);
    frame_ = 0;
    frame_time_ = 0.0;
    queue_redraw();
}

void AnimatedSprite::set_animation(std::string name) {
    if (name == animation_) return;
    animation_ = std::move(name);
    frame_ = 0;
    frame_time_ = 0.0;
    queue_redraw();
}

// A stopped sprite starts again from frame 0, even if `stop` left it midway. Asking for the
// animation that is already playing changes nothing, so the call can be repeated freely.
void AnimatedSprite::play(const std::string& name) {
    if (!name.empty() && name != animation_) {
        set_animation(name);
    } else if (!playing_) {
        frame_ = 0;
        frame_time_ = 0.0;
        queue_redraw();
    }
    playing_ = true;
}

void AnimatedSprite::set_frame(size_t frame) {
    size_t count = frame_count();
    // An index past the end gives the last frame: with 4 frames, 9 becomes 3. The zero case comes
    // first because `count - 1` would wrap around.
    frame_ = count == 0 ? 0 : std::min(frame, count - 1);
    frame_time_ = 0.0;
    queue_redraw();
    frame_changed.emit();
}

size_t AnimatedSprite::frame_count() const {
    return frames_ ? frames_->frame_count(animation_) : 0;
}

void AnimatedSprite::set_centered(bool centered) {
    centered_ = centered;
    queue_redraw();
}

void AnimatedSprite::set_offset(Vector2 offset) {
    offset_ = offset;
    queue_redraw();
}

void AnimatedSprite::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void AnimatedSprite::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

void AnimatedSprite::process_internal(double delta) {
    if (!playing_ || !frames_) return;
    const SpriteFrames::Animation* anim = frames_->find(animation_);
    // A speed of zero or less holds the current frame, and the division below never sees zero.
    if (!anim || anim->frames.empty() || anim->speed <= 0.0 || speed_scale <= 0.0) return;
    frame_time_ += delta * speed_scale;
    const double per_frame = 1.0 / anim->speed;
    // At speed 10 a frame lasts 0.1 s, so a step of 0.25 s moves on two frames and keeps 0.05 s
    // for the next call.
    while (playing_ && frame_time_ >= per_frame) {
        frame_time_ -= per_frame;
        if (frame_ + 1 < anim->frames.size()) {
            ++frame_;
            queue_redraw();
            frame_changed.emit();
            continue;
        }
        if (anim->loop) {
            frame_ = 0;
            queue_redraw();
            frame_changed.emit();
        } else {
            playing_ = false;
            frame_time_ = 0.0;
        }
        animation_finished.emit();
        // `anim` and `per_frame` were read before the loop, so stepping goes on only while the
        // same animation is current.
        if (!frames_ || frames_->find(animation_) != anim) return;  // a listener changed it
    }
}

void AnimatedSprite::_draw(DrawList& draw) {
    auto texture = frames_ ? frames_->get_frame(animation_, frame_) : nullptr;
    if (!texture) return;
    Vector2 size = texture->size();
    Rect2 dest(offset_ - (centered_ ? size * 0.5 : Vector2{}), size);
    // A flip starts from the opposite edge with a negative size: x from 0 to 10 becomes a start of
    // 10 and a width of -10.
    if (flip_h_) dest = {{dest.end().x, dest.position.y}, {-dest.size.x, dest.size.y}};
    if (flip_v_) dest = {{dest.position.x, dest.end().y}, {dest.size.x, -dest.size.y}};
    draw.texture_rect(texture, dest);
}

}  // namespace engine
