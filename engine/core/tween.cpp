/*
 * Runs a tween by spending each call's time on the current step's tweeners and carrying what they
 * leave over into the next step or loop. The builder methods shape how later tweeners are grouped
 * and set up; custom_step does the advancing, and step puts the running and process-mode checks in
 * front of it. Signals and callbacks run in the middle of that walk, so validity is tested again
 * before it goes on.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

bool IntervalTweener::advance(double delta, double& left) {
    elapsed_ += delta;
    if (elapsed_ < seconds_) {
        left = 0;
        return false;
    }
    // With 0.3 seconds to wait and 0.5 elapsed, 0.2 goes back to the caller for the next step.
    left = elapsed_ - seconds_;
    return true;
}

bool CallbackTweener::advance(double delta, double& left) {
    elapsed_ += delta;
    if (elapsed_ < delay_) {
        left = 0;
        return false;
    }
    left = elapsed_ - delay_;
    if (fn_) fn_();
    return true;
}

Tween::Tween(Node* bound) : bound_(bound), has_bound_(bound != nullptr) {}

Tween& Tween::set_parallel(bool parallel) {
    parallel_ = parallel;
    return *this;
}

Tween& Tween::parallel() {
    // Holds for one tweener: add clears the flag once it has placed it.
    join_next_ = true;
    return *this;
}

Tween& Tween::chain() {
    // If no tweener follows, this step stays empty and custom_step drops it before indexing.
    steps_.emplace_back();
    join_next_ = true;  // the next tweener fills the step just opened
    return *this;
}

Tween& Tween::set_loops(int loops) {
    loops_ = std::max(loops, 0);
    return *this;
}

Tween& Tween::set_trans(TransitionType t) {
    trans_ = t;
    return *this;
}

Tween& Tween::set_ease(EaseType e) {
    ease_ = e;
    return *this;
}

Tween& Tween::set_speed_scale(double s) {
    speed_ = s;
    return *this;
}

// Only sets a flag, so a callback may call this while custom_step is still iterating the steps:
// nothing is freed under it.
void Tween::kill() { killed_ = true; }

void Tween::stop() {
    running_ = false;
    current_ = 0;
    loops_done_ = 0;
    done_in_step_.clear();
    for (auto& s : steps_)
        for (auto& tw : s) tw->reset();
}

bool Tween::is_valid() const {
    if (killed_ || finished_) return false;
    // has_bound_ tells a tween made without a node, which stays valid, from one whose node has
    // died.
    return !has_bound_ || bound_.is_valid();
}

void Tween::step(double delta) {
    if (!is_valid() || !running_) return;
    if (has_bound_ && !bound_.get()->can_process()) return;
    custom_step(delta);
}

bool Tween::custom_step(double delta) {
    if (!is_valid()) return false;
    std::erase_if(steps_, [](const auto& s) { return s.empty(); });
    if (steps_.empty()) {
        finished_ = true;
        return false;
    }
    double budget = delta * speed_;
    double loop_start_budget = budget;
    for (;;) {
        auto& step = steps_[current_];
        if (done_in_step_.size() != step.size()) done_in_step_.assign(step.size(), false);
        bool all_done = true;
        double step_left = budget;
        for (size_t i = 0; i < step.size(); ++i) {
            if (done_in_step_[i]) continue;
            if (!step[i]->target_alive()) {
                kill();
                return false;
            }
            double left = 0;
            bool done = step[i]->advance(budget, left);
            if (!is_valid()) return false;  // a callback killed the tween or freed its node
            if (done) {
                done_in_step_[i] = true;
                // The slowest tweener sets the carry: leftovers of 0.2 and 0.1 pass 0.1 on.
                step_left = std::min(step_left, left);
            } else {
                all_done = false;
            }
        }
        if (!all_done) return true;

        done_in_step_.clear();
        int finished_step = static_cast<int>(current_);
        ++current_;
        budget = step_left;
        step_finished.emit(finished_step);
        if (!is_valid()) return false;
        if (current_ < steps_.size()) continue;

        ++loops_done_;
        // Handlers get a zero-based index: the first loop sends 0, though loops_done_ is already
        // 1.
        loop_finished.emit(loops_done_ - 1);
        if (!is_valid()) return false;
        if (loops_ > 0 && loops_done_ >= loops_) {
            finished_ = true;
            finished.emit();
            return false;
        }
        current_ = 0;
        for (auto& s : steps_)
            for (auto& tw : s) tw->reset();
        // A loop that takes no time runs once per step, not forever.
        if (budget >= loop_start_budget) return true;
        loop_start_budget = budget;
    }
}

}  // namespace engine
