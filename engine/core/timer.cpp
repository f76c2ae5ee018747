#include "engine/core/timer.h"

#include "engine/core/scene_tree.h"

namespace engine {

namespace {
// Steps of a 60th of a second do not add up exactly; a wait of whole steps ends on time.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

void Timer::set_process_callback(Callback callback) {
    if (callback_ == callback) return;
    SceneTree* tree = get_tree();
    if (tree) tree->unregister_timer(this);
    callback_ = callback;
    if (tree) tree->register_timer(this);
}

void Timer::start(double time) {
    if (time > 0.0) wait_time = time;
    time_left_ = wait_time;
    stopped_ = false;
    if (SceneTree* tree = get_tree()) tree->register_timer(this);
}

void Timer::stop() {
    stopped_ = true;
    time_left_ = 0.0;
}

void Timer::_ready() {
    if (autostart) start();
}

void Timer::advance(double delta) {
    if (stopped_ || paused || !can_process()) return;
    time_left_ -= delta;
    if (time_left_ > TIME_EPSILON) return;
    if (one_shot) {
        stopped_ = true;
        time_left_ = 0.0;
    } else {
        // Keep the overshoot, but never fall behind by more than one period.
        time_left_ += wait_time;
        if (time_left_ <= TIME_EPSILON) time_left_ = wait_time;
    }
    timeout.emit();
}

void TreeTimer::advance(double delta) {
    if (done_) return;
    Node* owner = owner_.get();
    if (has_owner_ && !owner) {
        done_ = true;  // the owner died: nobody waits any more
        return;
    }
    if (owner && !owner->can_process()) return;
    time_left_ -= delta;
    if (time_left_ > TIME_EPSILON) return;
    done_ = true;
    timeout.emit();
}

}  // namespace engine
