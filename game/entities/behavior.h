#pragma once

#include <string>

#include "engine/scene2d/node2d.h"

namespace game {

// The base of the behaviours a node carries as children (movement, attacks, shooting): the
// node that owns it, set once by `init`. A behaviour lives and dies with its owner.
class Behavior : public engine::Node2D {
public:
    explicit Behavior(std::string name) : engine::Node2D(std::move(name)) {}

    engine::Node2D* _parent = nullptr;  // none until init

    virtual Behavior* init(engine::Node2D* parent) {
        _parent = parent;
        return this;
    }
};

}  // namespace game
