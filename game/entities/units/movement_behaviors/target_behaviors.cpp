/*
 * Steers a unit to one target point after another. TargetingMovementBehavior::get_movement keeps a
 * target until the unit arrives, then asks the subclass's new_target for the next one. It checks
 * the unit first, which is why the new_target overrides use unit() unchecked. Two of the
 * subclasses draw a range in init that new_target relies on, so init has to come before the first
 * movement.
 */
#include "game/entities/units/movement_behaviors/target_behaviors.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "game/entities/units/unit.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// A base number moved by a uniform draw within its spread, cut to a whole number.
int64_t drawn_around(engine::RandomNumberGenerator& rng, int64_t base, int64_t spread) {
    const auto s = static_cast<double>(spread);
    return engine::to_whole(static_cast<double>(base) + rng.randf_range(-s, s));
}

}  // namespace

engine::Vector2 TargetingMovementBehavior::get_movement() {
    if (!unit()) return {};
    const engine::Vector2 at = unit()->get_global_position();
    // (0, 0) doubles as the mark for having no target, so a target that lands exactly there is
    // replaced on the next call.
    if (_current_target == engine::Vector2{} ||
        at.distance_to(_current_target) <= EQUALITY_PRECISION)
        _current_target = new_target();
    return _current_target - at;
}

engine::Vector2 TargetingMovementBehavior::clamped_to_bounds(engine::Vector2 point) const {
    const engine::Vector2 lo = unit()->_min_pos;
    const engine::Vector2 hi = unit()->_max_pos;
    // std::clamp requires a low end no greater than the high end. Should the bounds be reversed on
    // an axis, the inner max makes both ends lo and the coordinate becomes lo.
    return {std::clamp(point.x, lo.x, std::max(lo.x, hi.x)),
            std::clamp(point.y, lo.y, std::max(lo.y, hi.y))};
}

Behavior* TargetRandPosAroundPlayerMovementBehavior::init(engine::Node2D* parent) {
    TargetingMovementBehavior::init(parent);
    range_ = static_cast<double>(
        drawn_around(engine_of(*this).rng(), range_around_player, range_randomization));
    return this;
}

engine::Vector2 TargetRandPosAroundPlayerMovementBehavior::new_target() {
    engine::Vector2 player;
    // Without a player the unit wanders around its own position.
    if (!player_position(player)) player = unit()->get_global_position();
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const double x = rng.randf_range(-range_, range_);
    const double y = rng.randf_range(-range_, range_);
    return clamped_to_bounds(player + engine::Vector2{x, y});
}

engine::Vector2 TargetRandPosMovementBehavior::new_target() {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const double x = rng.randf_range(unit()->_min_pos.x, unit()->_max_pos.x);
    const double y = rng.randf_range(unit()->_min_pos.y, unit()->_max_pos.y);
    return {x, y};
}

Behavior* PatrolEdgesOfMapMovementBehavior::init(engine::Node2D* parent) {
    TargetingMovementBehavior::init(parent);
    edge_ = drawn_around(engine_of(*this).rng(), edge_distance, edge_randomization);
    if (unit()) {
        // The inherited can_be_reused answers false for this class, so neither this connection nor
        // _detected_player needs a reset for another unit.
        unit()->hurtbox()->hitbox_entered.connect(
            this, &PatrolEdgesOfMapMovementBehavior::_on_Hurtbox_area_entered);
    }
    return this;
}

void PatrolEdgesOfMapMovementBehavior::_on_Hurtbox_area_entered(Hitbox* /*area*/) {
    // The flag is set before the signal goes out, so a listener that leads back here cannot raise
    // it twice.
    if (_detected_player) return;
    _detected_player = true;
    detected_player.emit();
}

engine::Vector2 PatrolEdgesOfMapMovementBehavior::new_target() {
    const Utils* utils = service<Utils>(*this);
    // The zero target counts as none, so the next call tries again.
    if (!utils) return {};
    const auto e = static_cast<int>(edge_);
    const Direction side = utils->get_direction_from_pos(unit()->get_global_position(),
                                                         unit()->_min_pos, unit()->_max_pos, e);
    return clamped_to_bounds(utils->get_rand_pos_from_direction_within_distance(
        side, unit()->_min_pos, unit()->_max_pos, e));
}

}  // namespace game
