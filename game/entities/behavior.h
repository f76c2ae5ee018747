#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/node.h"
#include "engine/scene2d/node2d.h"

namespace game {

// The base of the behaviours a node carries as children (movement, attacks, shooting): the
// node that owns it, set once by `init`. A behaviour lives and dies with its owner. It has no
// place of its own (a plain node), so the moves of its owner, thousands a frame in a crowded
// wave, have one node fewer to carry along.
class Behavior : public engine::Node {
public:
    explicit Behavior(std::string name) : engine::Node(std::move(name)) {}

    engine::Node2D* _parent = nullptr;  // none until init

    virtual Behavior* init(engine::Node2D* parent) {
        _parent = parent;
        return this;
    }
    // For an owner kept for use again: whether reset_for_reuse puts back all this behaviour's
    // state (each class that does says so for its exact type), and doing it.
    virtual bool can_be_reused() const { return false; }
    virtual void reset_for_reuse() { _parent = nullptr; }
};

}  // namespace game
