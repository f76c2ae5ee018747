/*
 * Each behavior answers with the vector from its unit to a goal built on the player's present
 * position, and with zero when it lacks a unit or a player. The random part of a goal is drawn
 * ahead, in init or on entering the tree, so get_movement only reads it and the goal does not jump
 * from step to step.
 */
#include "game/entities/units/movement_behaviors/follow_behaviors.h"

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/entities/units/unit.h"

namespace game {

namespace {

// The way from `from` to `goal`, or none once within the arrival distance.
engine::Vector2 toward(engine::Vector2 goal, engine::Vector2 from) {
    // Without this margin the unit would overshoot its goal and turn back again and again.
    if (from.distance_to(goal) <= MovementBehavior::EQUALITY_PRECISION) return {};
    return goal - from;
}

}  // namespace

engine::Vector2 FollowPlayerMovementBehavior::get_movement() {
    engine::Vector2 player;
    if (!unit() || !player_position(player)) return {};
    return player - unit()->get_global_position();
}

Behavior* FollowRandPosAroundPlayerMovementBehavior::init(engine::Node2D* parent) {
    MovementBehavior::init(parent);
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const auto spread = static_cast<double>(range_randomization);
    const auto a = static_cast<double>(engine::to_whole(static_cast<double>(range_around_player) +
                                                        rng.randf_range(-spread, spread)));
    offset_ = {rng.randf_range(-a, a), rng.randf_range(-a, a)};
    if (!allow_within) {
        // With a at 200, a draw of (30, 40) has length 50 and becomes (120, 160), which is 200
        // away. A zero draw has no direction to stretch, so it becomes (200, 0).
        offset_ = offset_ == engine::Vector2{} ? engine::Vector2{a, 0} : offset_.normalized() * a;
    }
    return this;
}

engine::Vector2 FollowRandPosAroundPlayerMovementBehavior::get_movement() {
    engine::Vector2 player;
    if (!unit() || !player_position(player)) return {};
    return toward(player + offset_, unit()->get_global_position());
}

void StayInRangeFromPlayerMovementBehavior::_enter_tree() {
    const auto spread = static_cast<double>(target_range_randomization);
    // Drawn at each entry into the tree, not in init.
    distance_ =
        static_cast<double>(target_range) + engine_of(*this).rng().randf_range(-spread, spread);
}

engine::Vector2 StayInRangeFromPlayerMovementBehavior::get_movement() {
    engine::Vector2 player;
    if (!unit() || !player_position(player)) return {};
    const engine::Vector2 at = unit()->get_global_position();
    const engine::Vector2 away = at - player;
    // Standing on the player, any side will do.
    const engine::Vector2 side =
        away == engine::Vector2{} ? engine::Vector2{1, 0} : away.normalized();
    // With distance_ at 300, a unit 500 to the right of the player gets (-200, 0) and one 100 to
    // the right gets (200, 0).
    return toward(player + side * distance_, at);
}

}  // namespace game
