/*
 * Runs the turret's cycle of resting, aiming and firing. Range signals keep the list of enemies in
 * reach, and each physics step picks the nearest and starts the "shoot" animation when the rest is
 * over. That animation calls shoot() midway, and its end clears _is_shooting and draws the next
 * cooldown. stats must exist by the time the turret enters the tree, since the range circle is
 * sized there.
 */
#include "game/entities/structures/turret.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/animation_player.h"
#include "engine/engine.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/structure_effects.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/global/nearest_target.h"
#include "game/overlap/collision_layers.h"
#include "game/singletons/sound_manager_2d.h"
#include "game/weapons/weapon_service.h"

namespace game {

namespace layers = collision_layers;

namespace {

// At the kick the sprite is 1.12 wide and 0.88 tall.
constexpr double RECOIL = 0.12;
// Factors on the cooldown: 60 frames give a rest of 42 to 78.
constexpr double COOLDOWN_LOW = 0.7;
constexpr double COOLDOWN_HIGH = 1.3;

// The tracks capture the sprite pointer and the turret by reference, so the animation must not
// outlive the turret.
std::shared_ptr<engine::Animation> shoot_animation(Turret& turret) {
    auto shoot = std::make_shared<engine::Animation>();
    shoot->length = Turret::SHOOT_LENGTH;
    engine::Sprite* sprite = turret.sprite();
    const engine::Vector2 kicked{1 + RECOIL, 1 - RECOIL};
    shoot->add_value_track<engine::Vector2>(
        "Sprite:scale", [sprite](const engine::Vector2& s) { sprite->set_scale(s); },
        {{0.0, {1, 1}}, {Turret::SHOOT_AT, kicked}, {Turret::SHOOT_LENGTH, {1, 1}}});
    shoot->add_method_track({{Turret::SHOOT_AT, [&turret] { turret.shoot(); }}});
    return shoot;
}

// It has no tracks: idling moves nothing and merely loops.
std::shared_ptr<engine::Animation> idle_animation() {
    auto idle = std::make_shared<engine::Animation>();
    idle->length = Turret::IDLE_LENGTH;
    idle->loop = true;
    return idle;
}

}  // namespace

Turret::Turret(std::string name) : Structure(std::move(name)) {
    muzzle_ = animation_node()->add_new<engine::Node2D>("Muzzle");
    range_ = add_new<engine::Area2D>("Range");
    range_->set_collision_layer(0);
    range_->set_collision_mask(layers::bit(layers::ENEMY_HURTBOX));
    range_->set_monitorable(false);
    // The radius of 1 holds only until _enter_tree sets the real one.
    range_shape_ =
        range_->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(1), "CollisionShape");
    range_->area_entered.connect(this, &Turret::_on_Range_area_entered);
    range_->area_exited.connect(this, &Turret::_on_Range_area_exited);
    animation_player()->add_animation("shoot", shoot_animation(*this));
    animation_player()->add_animation("idle", idle_animation());
    animation_player()->animation_finished.connect(this, &Turret::_on_animation_finished);
    set_physics_process(true);
}

void Turret::set_data(const StructureEffect& data) {
    Structure::set_data(data);
    // Other kinds of structure effect leave the animation speed as it was.
    if (const auto* turret = dynamic_cast<const TurretEffect*>(&data))
        _shooting_speed = turret->shooting_animation_speed;
}

void Turret::_enter_tree() {
    Structure::_enter_tree();
    // The base call above may have just computed stats, so the order matters. The radius is read
    // only here; reload_data alone does not resize the circle.
    const double radius = stats ? static_cast<double>(stats->max_range) : 0.0;
    range_shape_->set_shape(engine::Shape2D::circle(std::max(1.0, radius)));
}

void Turret::draw_cooldown() {
    const double cooldown = stats ? static_cast<double>(stats->cooldown) : 1.0;
    _cooldown = engine_of(*this).rng().randf_range(std::max(1.0, COOLDOWN_LOW * cooldown),
                                                   COOLDOWN_HIGH * cooldown);
}

void Turret::_physics_process(double delta) {
    if (dead) return;
    // Dividing by the physics step turns seconds into frames, the unit of the cooldown.
    _cooldown = std::max(0.0, _cooldown - delta / engine::SceneTree::PHYSICS_DELTA);
    target_positions_.clear();
    for (const auto& target : _targets_in_range) {
        const Unit* unit = target.get();
        target_positions_.push_back(unit ? unit->get_global_position() : engine::Vector2{1e9, 1e9});
    }
    const NearestTarget nearest = nearest_target(target_positions_, get_global_position());
    _current_target.reset();
    if (nearest.index >= 0 && _targets_in_range[static_cast<size_t>(nearest.index)].get()) {
        _current_target =
            Target{_targets_in_range[static_cast<size_t>(nearest.index)], nearest.distance};
    }
    // The target is refreshed above even while resting or shooting, so shoot() can aim at the
    // latest one.
    if (!stats || _cooldown > 0 || _is_shooting || !_current_target) return;
    const Unit* target = _current_target->unit.get();
    // The fraction is dropped: 200.9 passes a max_range of 200. The check is needed because a
    // hurtbox can touch the circle while its unit's centre lies outside.
    const auto distance = static_cast<int64_t>(_current_target->distance);
    if (!target || distance < stats->min_range || distance > stats->max_range) return;
    // Keeps later steps from restarting the animation before it has ended.
    _is_shooting = true;
    // Stored so that the volley still has a direction if the target is gone by the firing moment.
    _next_proj_rotation = get_global_position().angle_to_point(target->get_global_position());
    animation_player()->play("shoot", -1.0, _shooting_speed);
}

void Turret::shoot() {
    const Unit* target = _current_target ? _current_target->unit.get() : nullptr;
    // With the target lost, the volley still goes out along the stored angle.
    if (!target) {
        _is_shooting = false;
        draw_cooldown();
    } else {
        _next_proj_rotation = get_global_position().angle_to_point(target->get_global_position());
    }
    if (!stats) return;
    engine::Engine& engine = engine_of(*this);
    if (!stats->shooting_sounds.empty()) {
        const std::string& path =
            stats->shooting_sounds[engine.rng().pick_index(stats->shooting_sounds.size())];
        auto* sounds = service<SoundManager2D>(*this);
        if (auto sound = engine.resources().load_as<engine::AudioStream>(path); sound && sounds) {
            sounds->play(sound, get_global_position(), static_cast<double>(stats->sound_db_mod),
                         SOUND_PITCH_SPREAD);
        }
    }
    auto& weapons = required_service<WeaponService>(*this);
    for (int64_t i = 0; i < stats->nb_projectiles; ++i) {
        // Each projectile draws its own angle: an aim of 1.0 with a spread of 0.1 gives 0.9 to 1.1
        // radians.
        const double direction =
            engine.rng().randf_range(_next_proj_rotation - stats->projectile_spread,
                                     _next_proj_rotation + stats->projectile_spread);
        weapons.spawn_projectile(direction, *stats, muzzle_->get_global_position(), {}, false,
                                 effects);
    }
}

void Turret::_on_animation_finished(const std::string& name) {
    // "idle" also reports here, and only the end of "shoot" may start a rest.
    if (name != "shoot" || dead) return;
    _is_shooting = false;
    draw_cooldown();
    animation_player()->play("idle");
}

void Turret::_on_Range_area_entered(engine::Area2D* area) {
    auto* enemy = dynamic_cast<Enemy*>(area->get_parent());
    if (!enemy || enemy->dead) return;
    _targets_in_range.emplace_back(enemy);
    enemy->died.connect(this, &Turret::on_target_died);
}

void Turret::_on_Range_area_exited(engine::Area2D* area) {
    // Unlike on entry, dead units are not turned away, so one that died inside the range is still
    // disconnected and dropped.
    auto* unit = dynamic_cast<Unit*>(area->get_parent());
    if (!unit) return;
    unit->died.disconnect(this, &Turret::on_target_died);
    forget(unit);
}

void Turret::on_target_died(Entity* target) { forget(dynamic_cast<const Unit*>(target)); }

// Also sweeps out handles whose unit no longer exists, and clears the current target so that
// shoot() does not aim at a forgotten unit.
void Turret::forget(const Unit* unit) {
    std::erase_if(_targets_in_range, [unit](const engine::Handle<Unit>& held) {
        return !held.get() || held.get() == unit;
    });
    if (_current_target && _current_target->unit.get() == unit) _current_target.reset();
}

void FlameTurret::_enter_tree() {
    Turret::_enter_tree();
    // Must follow the base call, which may be what creates stats.
    if (stats) stats->damage = 1;
}

}  // namespace game
