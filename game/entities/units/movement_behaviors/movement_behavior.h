#pragma once

#include <string>

#include "engine/math/vector2.h"
#include "game/entities/behavior.h"

namespace game {

class Unit;

// What a unit asks once per physics step for the direction it wants: only a direction, whose
// length does not matter (the unit walks it at its own speed); zero stands still. The base
// answers zero, so a unit holding it never walks by itself.
class MovementBehavior : public Behavior {
public:
    // A unit this close to its target counts as arrived, in pixels.
    static constexpr double EQUALITY_PRECISION = 10;

    explicit MovementBehavior(std::string name = "MovementBehavior") : Behavior(std::move(name)) {}

    // The owner must be a unit; its player and bounds are read through `unit()`.
    Behavior* init(engine::Node2D* parent) override;
    virtual engine::Vector2 get_movement() { return {}; }
    bool can_be_reused() const override { return typeid(*this) == typeid(MovementBehavior); }
    void reset_for_reuse() override {
        Behavior::reset_for_reuse();
        unit_ = nullptr;
    }

protected:
    Unit* unit() const { return unit_; }
    // The position of the owning unit's player, and whether it has one.
    bool player_position(engine::Vector2& out) const;

private:
    Unit* unit_ = nullptr;
};

}  // namespace game
