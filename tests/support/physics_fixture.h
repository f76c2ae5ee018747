/*
 * Builds areas and bodies in the test's tree and turns the areas' overlap signals into short
 * strings in one shared list. area() and body() go through make(), which places under the root, to
 * make_under(), which sets the node up and hooks up areas. A test then steps the tree and reads
 * the list through take().
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_body2d.h"
#include "support/engine_fixture.h"

namespace test_support {

// A fresh engine with helpers to place areas and bodies, each with one shape, and a list of
// the enters and exits the areas report, as "Seer+Other" and "Seer-Other".
class PhysicsTest : public EngineTest {
protected:
    using Events = std::vector<std::string>;

    // The tree reports exits as it is torn down: go before the event list does.
    ~PhysicsTest() override { engine_.reset(); }

    template <class T>
    T* make_under(engine::Node* parent, const std::string& name, engine::Vector2 at,
                  engine::Shape2D shape, uint32_t layer = 1, uint32_t mask = 1) {
        auto* o = parent->add_child(std::make_unique<T>(name));
        o->set_position(at);
        o->set_collision_layer(layer);
        o->set_collision_mask(mask);
        o->template add_new<engine::CollisionShape2D>(shape);
        // Just the exact type Area2D is hooked up here; for a class derived from it, the test must
        // call listen() itself.
        if constexpr (std::is_same_v<T, engine::Area2D>) listen(o);
        return o;
    }
    template <class T>
    T* make(const std::string& name, engine::Vector2 at, engine::Shape2D shape, uint32_t layer = 1,
            uint32_t mask = 1) {
        return make_under<T>(root(), name, at, shape, layer, mask);
    }
    engine::Area2D* area(const std::string& name, engine::Vector2 at, double r = 10,
                         uint32_t layer = 1, uint32_t mask = 1) {
        return make<engine::Area2D>(name, at, engine::Shape2D::circle(r), layer, mask);
    }
    // The mask is 0, so the body looks for nothing itself; its layer is what an area's mask is
    // matched against.
    engine::StaticBody2D* body(const std::string& name, engine::Vector2 at, double r = 10,
                               uint32_t layer = 1) {
        return make<engine::StaticBody2D>(name, at, engine::Shape2D::circle(r), layer, 0);
    }
    // The handlers write to this fixture's list, so they must not fire after it is gone.
    void listen(engine::Area2D* a) {
        a->area_entered.connect(a, [this, a](engine::Area2D* o) { note(a, '+', o); });
        a->area_exited.connect(a, [this, a](engine::Area2D* o) { note(a, '-', o); });
        a->body_entered.connect(a, [this, a](engine::PhysicsBody2D* o) { note(a, '+', o); });
        a->body_exited.connect(a, [this, a](engine::PhysicsBody2D* o) { note(a, '-', o); });
    }
    // Areas "A" and "B" that see each other give two lines for one meeting, "A+B" and "B+A".
    void note(engine::Node* seer, char sign, engine::Node* other) {
        std::string line = seer->get_name();
        line += sign;
        line += other->get_name();
        events.push_back(std::move(line));
    }
    // Empties the list as it reads it, so a second call returns just what was reported since the
    // first.
    Events take() {
        auto out = events;
        events.clear();
        return out;
    }

    Events events;
};

}  // namespace test_support
