#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"

namespace game {

class Hitbox;

// Walks straight to a target point and, once within 10 of it (or with no target yet, (0, 0)),
// draws the next by its own rule: the unit walks on without stopping.
class TargetingMovementBehavior : public MovementBehavior {
public:
    engine::Vector2 _current_target;

    engine::Vector2 get_movement() override;
    void reset_for_reuse() override {
        MovementBehavior::reset_for_reuse();
        _current_target = {};
    }

protected:
    explicit TargetingMovementBehavior(std::string name) : MovementBehavior(std::move(name)) {}
    virtual engine::Vector2 new_target() = 0;
    // Each coordinate held inside the unit's bounds.
    engine::Vector2 clamped_to_bounds(engine::Vector2 point) const;
};

// Targets around the player: each coordinate within a of the player's position (a drawn once
// around `range_around_player`), then held inside the unit's bounds.
class TargetRandPosAroundPlayerMovementBehavior : public TargetingMovementBehavior {
public:
    TargetRandPosAroundPlayerMovementBehavior()
        : TargetingMovementBehavior("TargetRandPosAroundPlayerMovementBehavior") {}

    int64_t range_around_player = 300;
    int64_t range_randomization = 100;

    Behavior* init(engine::Node2D* parent) override;
    bool can_be_reused() const override {
        return typeid(*this) == typeid(TargetRandPosAroundPlayerMovementBehavior);
    }
    void reset_for_reuse() override {
        TargetingMovementBehavior::reset_for_reuse();
        range_ = 0.0;
    }

protected:
    engine::Vector2 new_target() override;

private:
    double range_ = 0.0;
};

// Targets anywhere inside the unit's bounds.
class TargetRandPosMovementBehavior : public TargetingMovementBehavior {
public:
    TargetRandPosMovementBehavior() : TargetingMovementBehavior("TargetRandPosMovementBehavior") {}
    bool can_be_reused() const override {
        return typeid(*this) == typeid(TargetRandPosMovementBehavior);
    }

protected:
    engine::Vector2 new_target() override;
};

// Walks along the arena's edges: each target lies in the band between 64 pixels and e of the
// edge the unit is near (e drawn once around `edge_distance`); a unit near no edge heads for
// the top-left corner of its bounds first. The first hitbox to enter the unit's hurtbox makes
// it `detected_player` (once); the walk goes on unchanged.
class PatrolEdgesOfMapMovementBehavior : public TargetingMovementBehavior {
public:
    PatrolEdgesOfMapMovementBehavior()
        : TargetingMovementBehavior("PatrolEdgesOfMapMovementBehavior") {}

    int64_t edge_distance = 300;
    int64_t edge_randomization = 100;
    bool _detected_player = false;

    // Also connects the owning unit's hurtbox to `_on_Hurtbox_area_entered`.
    Behavior* init(engine::Node2D* parent) override;
    void _on_Hurtbox_area_entered(Hitbox* area);
    int64_t edge() const { return edge_; }

    engine::Signal<> detected_player;

protected:
    engine::Vector2 new_target() override;

private:
    int64_t edge_ = 0;
};

}  // namespace game
