/*
 * Draws a unit's flames and hands its burning on to a neighbour. The flames run from
 * start_emitting until the last one has faded after stop_emitting. Apart from that,
 * activate_spread turns on an area whose enter and exit signals maintain `bodies`, the list
 * _physics_process searches. Both halves read `burning_data`. `spread_on_` changes at once while
 * the shape follows in a deferred call, so the two can differ for a moment.
 */
#include "game/particles/burning_particles.h"

#include <algorithm>

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "game/entities/units/unit.h"
#include "game/overlap/collision_layers.h"

namespace game {

namespace layers = collision_layers;

BurningParticles::BurningParticles() : engine::Particles2D("BurningParticles") {
    amount = FLAME_AMOUNT;
    lifetime = 0.6;
    direction = {0, -1};
    spread = 25;
    initial_velocity_min = 30;
    initial_velocity_max = 70;
    gravity = {0, -40};
    scale_min = 1.5;
    scale_max = 3.0;
    color = red_mat.color;
    color_end = red_mat.color_end;
    // Idle flames cost nothing a frame: the emitter steps only while it burns or fades.
    set_process_internal(false);

    spread_area_ = add_new<engine::Area2D>("SpreadArea");
    spread_area_->set_collision_layer(0);
    spread_area_->set_collision_mask(layers::bit(layers::ENEMY_HURTBOX));
    spread_area_->set_monitorable(false);
    spread_shape_ = spread_area_->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(1),
                                                                    "CollisionShape");
    spread_shape_->set_shape(engine::Shape2D::circle(SPREAD_RADIUS));
    spread_shape_->set_disabled(true);
    spread_area_->area_entered.connect(this, &BurningParticles::_on_SpreadArea_area_entered);
    spread_area_->area_exited.connect(this, &BurningParticles::_on_SpreadArea_area_exited);
}

Unit* BurningParticles::owner_unit() const { return dynamic_cast<Unit*>(get_parent()); }

// Set `burning_data` first: without it update_color leaves the colours as they are. Internal
// processing has to be turned on again because process_internal switches it off once the flames
// are out.
void BurningParticles::start_emitting() {
    set_process_internal(true);
    set_emitting(true);
    update_color();
}

void BurningParticles::stop_emitting() { set_emitting(false); }

void BurningParticles::reset_for_reuse() {
    restart();
    set_emitting(false);
    set_process_internal(false);
    set_physics_process(false);
    spread_on_ = false;
    spread_shape_->set_disabled(true);
    burning_data.reset();
    bodies.clear();
    // The red look is put back by hand, since update_color does nothing while `burning_data` is
    // null.
    color = red_mat.color;
    color_end = red_mat.color_end;
}

void BurningParticles::process_internal(double delta) {
    engine::Particles2D::process_internal(delta);
    // Both tests are needed: flames still alive after stop_emitting must go on being stepped, or
    // they would freeze instead of fading.
    if (!is_emitting() && alive_count() == 0) set_process_internal(false);
}

void BurningParticles::update_color() {
    if (!burning_data) return;
    const FlameLook& look = burning_data->type == BurningType::ENGINEERING ? blue_mat : red_mat;
    color = look.color;
    color_end = look.color_end;
}

void BurningParticles::activate_spread() {
    if (spread_on_) return;
    spread_on_ = true;
    set_physics_process(true);
    // The deferred call holds a handle, not the bare pointer, because the shape may be gone by the
    // time it runs.
    engine::Handle<engine::CollisionShape2D> shape(spread_shape_);
    call_deferred([shape] {
        if (auto* s = shape.get()) s->set_disabled(false);
    });
}

void BurningParticles::deactivate_spread() {
    // Testing the flag alone would not do, as it goes off before the shape does.
    if (!spread_on_ && spread_shape_->is_disabled()) return;
    spread_on_ = false;
    set_physics_process(false);
    engine::Handle<engine::CollisionShape2D> shape(spread_shape_);
    call_deferred([shape] {
        if (auto* s = shape.get()) s->set_disabled(true);
    });
}

void BurningParticles::_on_SpreadArea_area_entered(engine::Area2D* area) {
    auto* unit = dynamic_cast<Unit*>(area->get_parent());
    // The unit's own hurtbox can lie inside its spread area, so the owner is kept out of the list.
    if (!unit || unit->dead || unit == owner_unit()) return;
    bodies.emplace_back(unit);
}

void BurningParticles::_on_SpreadArea_area_exited(engine::Area2D* area) {
    const engine::Node* unit = area->get_parent();
    // Entries whose unit no longer exists are dropped along with the one that left.
    std::erase_if(bodies, [unit](const engine::Handle<Unit>& body) {
        return !body.get() || body.get() == unit;
    });
}

void BurningParticles::_physics_process(double /*delta*/) {
    if (!spread_on_ || !burning_data || burning_data->spread <= 0 || bodies.empty()) return;
    for (const auto& body : bodies) {
        Unit* unit = body.get();
        // Burning units are passed over but stay listed, so one whose fire goes out while it is
        // still inside can be lit later.
        if (!unit || unit->dead || unit->_burning) continue;
        // With a spread of 3, the neighbour is given 2 and this copy then falls to 0, so the check
        // at the top ends the search on later steps.
        burning_data->spread = std::max<int64_t>(0, burning_data->spread - 1);
        // The unit takes its own copy, so the copy here can be used up at once.
        std::shared_ptr<BurningData> passed = burning_data;
        unit->apply_burning(*passed);
        passed->spread = 0;
        return;
    }
}

}  // namespace game
