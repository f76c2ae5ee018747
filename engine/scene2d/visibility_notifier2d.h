#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace engine {

// Tells when its rectangle comes onto the screen and leaves it, checked every physics step
// against what the display shows (headless too, at the headless screen size). `screen_exited`
// follows a `screen_entered`; a node that never showed never exits.
class VisibilityNotifier2D : public Node2D {
public:
    explicit VisibilityNotifier2D(std::string name = "VisibilityNotifier2D");

    Rect2 rect{-10, -10, 20, 20};  // in the node's coordinates
    bool is_on_screen() const { return on_screen_; }

    Signal<> screen_entered;
    Signal<> screen_exited;

protected:
    void physics_process_internal(double delta) override;
    void exit_tree_internal() override;
    void switched_internal(bool on) override;

private:
    bool on_screen_ = false;
};

}  // namespace engine
