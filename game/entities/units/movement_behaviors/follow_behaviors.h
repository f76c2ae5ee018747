#pragma once

#include <cstdint>
#include <string>

#include "game/entities/units/movement_behaviors/movement_behavior.h"

namespace game {

// Straight at the player, always: the unit never stops.
class FollowPlayerMovementBehavior : public MovementBehavior {
public:
    FollowPlayerMovementBehavior() : MovementBehavior("FollowPlayerMovementBehavior") {}
    engine::Vector2 get_movement() override;
    bool can_be_reused() const override {
        return typeid(*this) == typeid(FollowPlayerMovementBehavior);
    }
};

// To a spot of its own beside the player, kept as the player moves: the player's position plus
// an offset drawn once (each coordinate within a of it, a drawn around `range_around_player`;
// without `allow_within`, exactly a away). Stands still within 10 of it.
class FollowRandPosAroundPlayerMovementBehavior : public MovementBehavior {
public:
    FollowRandPosAroundPlayerMovementBehavior()
        : MovementBehavior("FollowRandPosAroundPlayerMovementBehavior") {}

    int64_t range_around_player = 200;
    int64_t range_randomization = 0;
    bool allow_within = true;

    Behavior* init(engine::Node2D* parent) override;
    engine::Vector2 get_movement() override;

    engine::Vector2 offset() const { return offset_; }
    bool can_be_reused() const override {
        return typeid(*this) == typeid(FollowRandPosAroundPlayerMovementBehavior);
    }
    void reset_for_reuse() override {
        MovementBehavior::reset_for_reuse();
        offset_ = {};
    }

private:
    engine::Vector2 offset_;
};

// At a distance d of its own from the player, on the line from the player through the unit: it
// comes nearer when farther and backs off when nearer. Stands still within 10 of that point.
class StayInRangeFromPlayerMovementBehavior : public MovementBehavior {
public:
    StayInRangeFromPlayerMovementBehavior()
        : MovementBehavior("StayInRangeFromPlayerMovementBehavior") {}

    int64_t target_range = 300;
    int64_t target_range_randomization = 100;

    engine::Vector2 get_movement() override;
    double distance() const { return distance_; }
    bool can_be_reused() const override {
        return typeid(*this) == typeid(StayInRangeFromPlayerMovementBehavior);
    }
    void reset_for_reuse() override {
        MovementBehavior::reset_for_reuse();
        distance_ = 0.0;
    }

protected:
    void _enter_tree() override;

private:
    double distance_ = 0.0;
};

}  // namespace game
