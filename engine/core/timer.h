#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

// A countdown node. Started, it counts `wait_time` seconds down in idle or physics steps (while
// its process mode lets it run and it is not `paused`) and emits `timeout`; a repeating timer
// starts over at once and keeps its overshoot, a one-shot timer stops. The tree steps only the
// timers that run, so thousands of stopped ones (a crowd of units) cost nothing a step.
class Timer : public Node {
public:
    enum class Callback { IDLE, PHYSICS };

    explicit Timer(std::string name = "Timer") : Node(std::move(name)) { add_tag(NODE_TAG_TIMER); }

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;
    bool paused = false;

    void set_process_callback(Callback callback);
    Callback process_callback() const { return callback_; }

    // Starts (or restarts) with `time` seconds, or with wait_time when `time` is not positive.
    void start(double time = -1.0);
    void stop();
    bool is_stopped() const { return stopped_; }
    double time_left() const { return stopped_ ? 0.0 : time_left_; }

    Signal<> timeout;

protected:
    void _ready() override;

private:
    friend class SceneTree;
    void advance(double delta);

    Callback callback_ = Callback::IDLE;
    double time_left_ = 0.0;
    bool stopped_ = true;
    bool listed_ = false;  // in the tree's list of running timers
};

// A one-shot timer owned by the tree (SceneTree::create_timer), for waits in routines.
class TreeTimer : public Object {
public:
    TreeTimer(double seconds, Handle<Node> owner, bool has_owner, bool physics)
        : time_left_(seconds), owner_(std::move(owner)), has_owner_(has_owner), physics_(physics) {}

    double time_left() const { return time_left_; }
    bool is_done() const { return done_; }
    Signal<> timeout;

private:
    friend class SceneTree;
    void advance(double delta);

    double time_left_;
    Handle<Node> owner_;
    bool has_owner_;
    bool physics_;
    bool done_ = false;
};

}  // namespace engine
