/*
 * Moves a playhead through one animation at a time. play picks the animation and start position
 * and switches processing on; each idle or physics step then goes through advance, which calls the
 * method keys passed, stores the new position, and applies the values, mixed with the previous
 * animation while a blend lasts. Callbacks may change or free the player midway, so advance holds
 * its own references and checks again after calling them.
 */
#include "engine/core/animation_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {}

void AnimationPlayer::add_animation(const std::string& name, std::shared_ptr<Animation> animation) {
    animations_[name] = std::move(animation);
}

bool AnimationPlayer::has_animation(const std::string& name) const {
    return animations_.count(name) > 0;
}

std::shared_ptr<Animation> AnimationPlayer::get_animation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

double AnimationPlayer::current_animation_length() const { return anim_ ? anim_->length : 0.0; }

void AnimationPlayer::play(const std::string& name, double custom_blend, double custom_speed,
                           bool from_end) {
    const std::string& target = name.empty() ? current_ : name;
    auto anim = get_animation(target);
    if (!anim) return;
    double speed = custom_speed == 0.0 ? 1.0 : custom_speed;
    // Already playing this one: only the speed changes; position and any blend carry on.
    if (playing_ && target == current_) {
        speed_ = speed;
        return;
    }
    double blend = custom_blend < 0 ? default_blend_time : custom_blend;
    // A blend needs an animation still playing; after a stop the new one starts at full weight.
    if (playing_ && anim_ && blend > 0) {
        blend_from_ = anim_;
        blend_from_position_ = position_;
        blend_time_ = blend;
        blend_elapsed_ = 0;
    } else {
        blend_from_.reset();
    }
    // An animation halted partway by stop(false) goes on from its position. One that ran to either
    // end fails the position test and starts over.
    bool resume_paused = !playing_ && target == current_ && anim_ == anim && position_ > 0 &&
                         position_ < anim->length;
    current_ = target;
    anim_ = anim;
    speed_ = speed;
    // Negative speed starts at the end, since playing back from 0 would finish at once.
    if (!resume_paused) position_ = from_end || speed < 0 ? anim->length : 0.0;
    playing_ = true;
    fresh_ = true;
    update_processing();
    anim_->apply_values(position_);
    animation_started.emit(current_);
}

void AnimationPlayer::play_backwards(const std::string& name, double custom_blend) {
    play(name, custom_blend, -1.0, true);
}

void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    blend_from_.reset();
    if (reset) position_ = 0.0;
    update_processing();
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!anim_) return;
    // Method keys jumped over here are not called.
    position_ = std::clamp(seconds, 0.0, anim_->length);
    if (update) anim_->apply_values(position_);
}

void AnimationPlayer::set_process_callback(Callback callback) {
    callback_ = callback;
    update_processing();
}

void AnimationPlayer::update_processing() {
    // Both steps are set each time, so changing the callback while playing switches the old one
    // off.
    set_process(playing_ && callback_ == Callback::IDLE);
    set_physics_process(playing_ && callback_ == Callback::PHYSICS);
}

void AnimationPlayer::_process(double delta) { advance(delta); }
void AnimationPlayer::_physics_process(double delta) { advance(delta); }

void AnimationPlayer::advance(double delta) {
    if (!playing_ || !anim_) return;
    // Keep what we need: a method key may stop this player, play another animation or free us.
    auto life = life_token();
    std::shared_ptr<Animation> anim = anim_;
    const std::string name = current_;
    double step = delta * playback_speed * speed_;
    double from = position_;
    double to = from + step;
    // The key at `from` was handled by the step that ended there, except on the first step after
    // play.
    bool include_from = fresh_;
    fresh_ = false;
    bool ended = false;

    if (step >= 0) {
        if (to >= anim->length && anim->loop && anim->length > 0) {
            // The wrap is split in two: with length 1, from 0.9 and step 0.3, keys after 0.9 up to
            // 1 are called, then those from 0 to 0.2.
            anim->call_methods(from, anim->length, include_from);
            // `life` is tested first because the members can't be read once the player is gone.
            if (!life->alive || anim_ != anim || !playing_) return;
            to = std::fmod(to, anim->length);
            anim->call_methods(0.0, to, true);
        } else {
            if (to >= anim->length) {
                to = anim->length;
                ended = true;
            }
            anim->call_methods(from, to, include_from);
        }
    } else {
        // Backwards: keys between the new and the old position.
        if (to <= 0 && anim->loop && anim->length > 0) {
            anim->call_methods(0.0, from, true, include_from);
            if (!life->alive || anim_ != anim || !playing_) return;
            // fmod keeps the sign of `to`: with length 1, -0.2 wraps to 0.8.
            to = anim->length + std::fmod(to, anim->length);
            anim->call_methods(to, anim->length, true, false);
        } else {
            if (to <= 0) {
                to = 0;
                ended = true;
            }
            anim->call_methods(to, from, true, include_from);
        }
    }
    if (!life->alive || anim_ != anim || !playing_) return;
    position_ = to;

    double weight = 1.0;
    if (blend_from_) {
        // The blend runs on playback_speed but not on this play's own speed, and takes the
        // absolute value so that it moves forward even when playing backwards.
        blend_elapsed_ += std::fabs(delta * playback_speed);
        blend_from_position_ =
            std::min(blend_from_position_ + std::fabs(delta * playback_speed), blend_from_->length);
        weight = blend_time_ > 0 ? std::min(blend_elapsed_ / blend_time_, 1.0) : 1.0;
    }
    anim->apply_values(position_, blend_from_.get(), blend_from_position_, weight);
    // At full weight the old animation no longer contributes, so its reference is dropped.
    if (weight >= 1.0) blend_from_.reset();

    if (ended) {
        playing_ = false;
        update_processing();
        // Emitted last, with the state already stopped, so a listener can start another animation.
        // `name` is a copy because that would change current_.
        animation_finished.emit(name);
    }
}

}  // namespace engine
