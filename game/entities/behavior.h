#pragma once

#include <string>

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
};

}  // namespace game
