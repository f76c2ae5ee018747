/*
 * Runs a boss with an extra bullet attack beside its current one, along with the boss's own
 * movement and spawn placement. Steps, shot starts and animation ends go to the boss first and are
 * then forwarded by hand to the bullet attack. The movement and spawning behaviours read their
 * owner's position and bounds on each call and return a zero vector when they have no owner.
 */
#include "game/entities/units/enemies/kinds/furnace_heart.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace game {

FurnaceHeart::FurnaceHeart(double size, std::unique_ptr<AttackBehavior> bullets)
    : Boss(size, "FurnaceHeart") {
    set_movement_behavior(std::make_unique<FurnaceHeartMovementBehavior>());
    bullets->set_name("AttackBulletBehavior");
    bullets_ = add_child(std::move(bullets));
}

void FurnaceHeart::_enter_tree() {
    Boss::_enter_tree();
    // Set after the base class has entered the tree, so the lock is the last word on movement
    // there.
    _move_locked = true;
}

void FurnaceHeart::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                        engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Boss::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    bullets_->init(this);
}

void FurnaceHeart::enemy_step(double delta) {
    Boss::enemy_step(delta);
    // Checked after the boss's step, which may itself have ended in death.
    if (!dead) bullets_->physics_process(delta);
}

void FurnaceHeart::start_shoot() {
    Boss::start_shoot();
    bullets_->start_shoot();
}

void FurnaceHeart::_on_animation_finished(const std::string& anim_name) {
    Boss::_on_animation_finished(anim_name);
    bullets_->animation_finished(anim_name);
}

engine::Vector2 FurnaceHeartMovementBehavior::new_target() {
    const Unit* owner = unit();
    if (!owner) return {};
    // Bounds from (0, 0) to (2000, 1200) give (1000, 600).
    return (owner->_max_pos - owner->_min_pos) / 2;
}

engine::Vector2 FurnaceHeartMovementBehavior::get_movement() {
    const Unit* owner = unit();
    if (!owner) return {};
    // The target is worked out anew on each call, so a change of bounds takes effect at once. The
    // result is the full distance left, not a unit vector, and shrinks to zero on arrival.
    _current_target = new_target();
    return _current_target - owner->get_global_position();
}

engine::Vector2 FurnaceHeartSpawningAttackBehavior::get_spawn_position() {
    const Enemy* owner = enemy();
    if (!owner) return {};
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // Each call draws a distance and then a side, so the two axes are independent and the point
    // falls in one of four diagonal directions.
    auto offset = [&rng] {
        const auto distance = static_cast<double>(rng.randi_range(MIN_OFFSET, MAX_OFFSET));
        return rng.randf_range(0, 100) < 50 ? -distance : distance;
    };
    // With x at 1900, an offset of 350 and a right border of 2000, 2250 is pulled back to 2000, so
    // a spawn near a wall can land closer than 300 pixels. The inner std::max keeps the upper
    // limit from falling below the lower one, which std::clamp requires.
    const engine::Vector2 at = owner->get_global_position() + engine::Vector2{offset(), offset()};
    // Held inside the arena, as the splitter's spawns are: a point past its border would bring
    // an enemy stuck outside the walls.
    return {std::clamp(at.x, owner->_min_pos.x, std::max(owner->_min_pos.x, owner->_max_pos.x)),
            std::clamp(at.y, owner->_min_pos.y, std::max(owner->_min_pos.y, owner->_max_pos.y))};
}

}  // namespace game
