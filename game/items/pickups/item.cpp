/*
 * Carries a pickup through slide, rest and flight, then frees or recycles it. Each physics step
 * runs one phase: the distance left decides the slide, the idle count the rest and the attracting
 * node the flight. With none of them left, stepping stops until attract_to restarts it. Collection
 * comes from outside through pickup(), which emits the signal at once and leaves the keeper's part
 * to a deferred call.
 */
#include "game/items/pickups/item.h"

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/scene2d/sprite.h"

namespace game {

namespace {

engine::Vector2 move_toward(engine::Vector2 from, engine::Vector2 to, double step) {
    const engine::Vector2 way = to - from;
    const double length = way.length();
    // Returning the target itself avoids overshooting it, and dividing by a zero length.
    if (length <= step || length == 0) return to;
    return from + way * (step / length);
}

}  // namespace

Item::Item(std::string name, int layer_bit)
    : engine::Area2D(std::move(name)), layer_bit_(layer_bit) {
    sprite_ = add_new<engine::Sprite>("Sprite");
    add_new<engine::CollisionShape2D>(engine::Shape2D::circle(RADIUS));
    set_collision_layer(0);
    set_collision_layer_bit(layer_bit_, true);
    // It looks at nothing itself: the areas that collect it do the looking.
    set_collision_mask(0);
    set_monitoring(false);
    set_physics_process(true);
}

void Item::_enter_tree() {
    // Out of everyone's sight until its slide is over.
    set_monitorable(false);
}

void Item::_ready() {
    // A picture given before this point wins over the default.
    if (!sprite_->get_texture() && !default_picture.empty())
        sprite_->set_texture(engine_of(*this).textures().load(default_picture));
}

void Item::set_texture(std::shared_ptr<engine::Texture> texture) {
    sprite_->set_texture(std::move(texture));
}

void Item::attract_to(engine::Node2D* target) {
    attracted_by_ = engine::Handle<engine::Node2D>(target);
    if (target) set_physics_process(true);
}

void Item::pickup() {
    if (picked_up_) return;
    // Set before the signal, so a listener that calls pickup() again changes nothing.
    picked_up_ = true;
    picked_up.emit(this);
    if (!keeper_) {
        queue_free();
        return;
    }
    call_deferred([this] {
        // The keeper is looked up again here because it may be gone by now; if so, or if it
        // declines, the pickup is freed.
        PickupKeeper* keeper = keeper_.get();
        if (!keeper || !keeper->keep_for_reuse(*this)) queue_free();
    });
}

void Item::reset_for_reuse() {
    push_back = true;
    push_back_destination = {};
    attracted_by_.reset();
    set_physics_process(true);  // it may have rested idle in its last use
    idle_time_after_pushed_back = IDLE_FRAMES;
    _current_speed = START_SPEED;
    // Lets the next rest make it monitorable again.
    detectable_ = false;
    picked_up_ = false;
    set_rotation(0.0);
    set_scale({1, 1});
    // Undoes a move to the leftover layer.
    set_collision_layer(0);
    set_collision_layer_bit(layer_bit_, true);
    picked_up.disconnect_all_except(this);
}

void Item::_physics_process(double delta) {
    const engine::Vector2 at = get_global_position();
    if (push_back && at.distance_to(push_back_destination) > PUSH_BACK_REACHED) {
        // At delta 0.02 and speed 5 a step covers a tenth of the way left: 10 of 100 units, then 9
        // of 90.
        set_global_position(
            at.lerp(push_back_destination, delta * static_cast<double>(_push_back_speed)));
    } else if (idle_time_after_pushed_back > 0) {
        if (!detectable_) {
            detectable_ = true;
            set_monitorable(true);
        }
        // Otherwise flying away from the destination would start the slide again.
        push_back = false;
        idle_time_after_pushed_back -= delta / engine::SceneTree::PHYSICS_DELTA;
    } else if (const engine::Node2D* target = attracted_by_.get()) {
        set_global_position(move_toward(at, target->get_global_position(), delta * _current_speed));
        _current_speed += SPEED_GAIN_PER_STEP;
    } else {
        set_physics_process(false);  // rested, and nothing to fly to
    }
}

}  // namespace game
