#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/interpolate.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

// One piece of a tween's step: a moving value, a pause or a call.
class Tweener {
public:
    virtual ~Tweener() = default;
    // Advances by `delta` seconds; returns true when done, with the unused time in `left`.
    virtual bool advance(double delta, double& left) = 0;
    virtual void reset() = 0;
    // False when the object it works on has died.
    virtual bool target_alive() const { return true; }
};

// Moves a value from `from` to `to` through a setter: a property, a shader parameter, a bus
// volume, a scroll position.
template <class T>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<void(const T&)> setter, std::function<T()> getter, T to,
                 double duration, TransitionType trans, EaseType ease, Handle<Object> target)
        : setter_(std::move(setter)),
          getter_(std::move(getter)),
          to_(to),
          duration_(duration),
          trans_(trans),
          ease_(ease),
          target_(std::move(target)),
          has_target_(target_.is_valid()) {}

    ValueTweener& from(T value) {
        from_ = value;
        return *this;
    }
    // Starts from the value the setter last saw at the start of the step.
    ValueTweener& from_current() {
        from_.reset();
        return *this;
    }
    // `to` is added to the starting value rather than reached.
    ValueTweener& as_relative() {
        relative_ = true;
        return *this;
    }
    ValueTweener& set_trans(TransitionType t) {
        trans_ = t;
        return *this;
    }
    ValueTweener& set_ease(EaseType e) {
        ease_ = e;
        return *this;
    }
    ValueTweener& set_delay(double d) {
        delay_ = d;
        return *this;
    }

    bool advance(double delta, double& left) override {
        if (!started_) {
            started_ = true;
            start_ = from_ ? *from_ : (getter_ ? getter_() : to_);
            end_ = relative_ ? start_ + to_ : to_;
        }
        elapsed_ += delta;
        if (elapsed_ < delay_) {
            left = 0;
            return false;
        }
        double t = duration_ <= 0 ? 1.0 : (elapsed_ - delay_) / duration_;
        if (t >= 1.0 - 1e-9) {  // steps of a 60th of a second do not add up exactly
            setter_(end_);
            left = elapsed_ - delay_ - std::max(duration_, 0.0);
            return true;
        }
        setter_(interpolate(start_, end_, engine::ease(trans_, ease_, t)));
        left = 0;
        return false;
    }
    void reset() override {
        started_ = false;
        elapsed_ = 0;
    }
    bool target_alive() const override { return !has_target_ || target_.is_valid(); }

private:
    std::function<void(const T&)> setter_;
    std::function<T()> getter_;
    std::optional<T> from_;
    T to_;
    T start_{};
    T end_{};
    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    TransitionType trans_;
    EaseType ease_;
    Handle<Object> target_;
    bool has_target_;
    bool relative_ = false;
    bool started_ = false;
};

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double seconds) : seconds_(seconds) {}
    bool advance(double delta, double& left) override;
    void reset() override { elapsed_ = 0; }

private:
    double seconds_;
    double elapsed_ = 0;
};

class CallbackTweener : public Tweener {
public:
    CallbackTweener(std::function<void()> fn, Handle<Object> target)
        : fn_(std::move(fn)), target_(std::move(target)), has_target_(target_.is_valid()) {}
    CallbackTweener& set_delay(double d) {
        delay_ = d;
        return *this;
    }
    bool advance(double delta, double& left) override;
    void reset() override { elapsed_ = 0; }
    bool target_alive() const override { return !has_target_ || target_.is_valid(); }

private:
    std::function<void()> fn_;
    Handle<Object> target_;
    bool has_target_;
    double delay_ = 0;
    double elapsed_ = 0;
};

// A sequence of steps run by the tree in its idle step; the tweeners of one step run side by
// side. Made by Node::create_tween, bound to that node: it follows the node's process mode and
// dies with it. Hold the shared_ptr only to configure or kill it; the tree keeps it running.
class Tween : public Object {
public:
    explicit Tween(Node* bound);

    template <class T>
    ValueTweener<T>& tween_method(std::function<void(const T&)> setter, T from, T to,
                                  double duration) {
        auto& tw = add<ValueTweener<T>>(std::move(setter), nullptr, to, duration, trans_, ease_,
                                        Handle<Object>());
        tw.from(from);
        return tw;
    }
    // Moves a value read by `getter` when the step starts to `to`. `target` (may be null) is the
    // object the setter works on: the tween stops if it dies.
    template <class T>
    ValueTweener<T>& tween_property(Object* target, std::function<T()> getter,
                                    std::function<void(const T&)> setter, T to, double duration) {
        return add<ValueTweener<T>>(std::move(setter), std::move(getter), to, duration, trans_,
                                    ease_, Handle<Object>(target));
    }
    IntervalTweener& tween_interval(double seconds) { return add<IntervalTweener>(seconds); }
    CallbackTweener& tween_callback(std::function<void()> fn, Object* target = nullptr) {
        return add<CallbackTweener>(std::move(fn), Handle<Object>(target));
    }

    // With parallel on, every following tweener joins the current step.
    Tween& set_parallel(bool parallel = true);
    // The next tweener joins the step of the previous one.
    Tween& parallel();
    // The next tweener starts a new step, even with parallel on.
    Tween& chain();
    // Runs the steps `loops` times; 0 repeats without end.
    Tween& set_loops(int loops = 0);
    // Defaults for tweeners added afterwards.
    Tween& set_trans(TransitionType t);
    Tween& set_ease(EaseType e);
    Tween& set_speed_scale(double s);

    void kill();
    void pause() { running_ = false; }
    void play() { running_ = true; }
    // Back to the start, not running.
    void stop();
    bool is_running() const { return running_ && is_valid(); }
    // False once finished, killed, or when its node or a target has died.
    bool is_valid() const;
    // Steps by hand (tests, or a tween outside the tree); true while it goes on.
    bool custom_step(double delta);

    Signal<> finished;
    Signal<int> loop_finished;
    Signal<int> step_finished;

private:
    friend class SceneTree;
    void step(double delta);

    template <class W, class... A>
    W& add(A&&... args) {
        auto tw = std::make_unique<W>(std::forward<A>(args)...);
        W& ref = *tw;
        if (steps_.empty() || !(parallel_ || join_next_)) steps_.emplace_back();
        steps_.back().push_back(std::move(tw));
        join_next_ = false;
        return ref;
    }

    Handle<Node> bound_;
    bool has_bound_;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    size_t current_ = 0;
    std::vector<bool> done_in_step_;
    int loops_ = 1;
    int loops_done_ = 0;
    double speed_ = 1.0;
    TransitionType trans_ = TransitionType::LINEAR;
    EaseType ease_ = EaseType::IN_OUT;
    bool parallel_ = false;
    bool join_next_ = false;
    bool running_ = true;
    bool killed_ = false;
    bool finished_ = false;
};

}  // namespace engine
