/*
 * Turns fight events into short-lived effect nodes placed in the scene. Three paths share one
 * gate, may_start, and one counter: play makes a node for a single use, rent_play draws emitters
 * from a pool, and play_flash reuses hit flashes that leave the tree between uses. A started
 * effect raises the counter once and its ending signal lowers it again, so an effect that never
 * signalled its end would occupy a place for good.
 */
#include "game/visual_effects/effects_manager.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/unit.h"
#include "game/items/pickups/item.h"
#include "game/particles/my_particles.h"
#include "game/singletons/data/progress_data.h"
#include "game/visual_effects/hit_effect/hit_effect.h"

namespace game {

// Effects become siblings of the manager; it holds them itself only while it has no parent.
engine::Node* EffectsManager::effects_parent() {
    engine::Node* parent = get_parent();
    return parent ? parent : this;
}

// Tested before the count rises, which is why `<=` still lets an effect start at 75 and bring the
// count to 76.
bool EffectsManager::may_start(double effect_scale) const {
    return effect_scale > 0 && current_graphical_effects <= MAX_GRAPHICAL_EFFECTS;
}

// Half a turn away from the direction: a push along +x, angle 0, gives -pi.
double EffectsManager::rotation_of(engine::Vector2 direction) {
    return direction.angle() - std::numbers::pi;
}

void EffectsManager::play(std::string_view scene, engine::Vector2 effect_pos,
                          engine::Vector2 direction, bool is_particle, double effect_scale,
                          bool /*is_graphical_only*/) {
    if (scene.empty() || !may_start(effect_scale)) return;
    // `made` owns the node until add_child, so an early return frees it and leaves the counter
    // untouched.
    std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(scene);
    if (!made) return;
    engine::Node2D* placed = nullptr;
    // The scene's root must have the type that `is_particle` announces; on a mismatch nothing
    // plays.
    if (is_particle) {
        auto* burst = dynamic_cast<MyParticles*>(made.get());
        if (!burst) return;
        burst->destroyed.connect(this, &EffectsManager::on_graphical_effect_destroyed);
        placed = burst;
    } else {
        auto* flash = dynamic_cast<HitEffect*>(made.get());
        if (!flash) return;
        flash->effect_scale = effect_scale;
        flash->destroyed.connect(this, &EffectsManager::on_graphical_effect_destroyed);
        placed = flash;
    }
    placed->set_global_position(effect_pos);
    placed->set_rotation(rotation_of(direction));
    effects_parent()->add_child(std::move(made));
    ++current_graphical_effects;
    // A burst is started only once it is in the tree and counted; a flash got its scale through
    // its field before joining.
    if (auto* burst = dynamic_cast<MyParticles*>(placed)) burst->start(effect_scale);
}

void EffectsManager::rent_play(ParticlesPool& pool, std::string_view scene,
                               engine::Vector2 effect_pos, engine::Vector2 direction,
                               bool /*is_particle*/, double effect_scale,
                               bool /*is_graphical_only*/) {
    if (scene.empty() || !may_start(effect_scale)) return;
    RecycleParticles* emitter = nullptr;
    // Handles whose emitter is gone give null and are dropped on the way, so the loop ends with a
    // live emitter or an empty pool.
    while (!pool.empty() && !emitter) {
        emitter = pool.back().get();
        pool.pop_back();
    }
    if (!emitter) {
        std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(scene);
        auto* typed = dynamic_cast<RecycleParticles*>(made.get());
        if (!typed) return;
        // Connected once, when the emitter is made, because it stays in the tree between rentals.
        // Connecting at each rental would lower the count several times for one ending.
        typed->recycle.connect(this, &EffectsManager::on_graphical_effect_recycled);
        // The emitter keeps the pool's address to find its way back, so the pool must stay where
        // it is while the emitter lives.
        typed->array = &pool;
        emitter = typed;
        effects_parent()->add_child(std::move(made));
    }
    ++current_graphical_effects;
    emitter->set_global_position(effect_pos);
    emitter->set_rotation(rotation_of(direction));
    emitter->start(effect_scale);
}

void EffectsManager::play_flash(engine::Vector2 effect_pos, engine::Vector2 direction,
                                double effect_scale) {
    if (hit_effect.empty() || !may_start(effect_scale)) return;
    std::unique_ptr<engine::Node> made;
    if (!idle_flashes_.empty()) {
        made = std::move(idle_flashes_.back());
        idle_flashes_.pop_back();
    } else {
        made = engine_of(*this).scenes().instance(hit_effect);
        auto* flash = dynamic_cast<HitEffect*>(made.get());
        if (!flash) return;
        flash->reused = true;
        // The two signals have separate jobs: `destroyed` lowers the count, `finished` hands the
        // node over for storage. A stored flash keeps both connections, so they are made for new
        // ones only.
        flash->destroyed.connect(this, &EffectsManager::on_graphical_effect_destroyed);
        flash->finished.connect(this, &EffectsManager::keep_flash);
    }
    // The unchecked cast is enough: a new node has just passed the dynamic_cast, and stored ones
    // came in through keep_flash as HitEffect.
    auto* flash = static_cast<HitEffect*>(made.get());
    flash->restart();
    flash->effect_scale = effect_scale;
    flash->set_global_position(effect_pos);
    flash->set_rotation(rotation_of(direction));
    effects_parent()->add_child(std::move(made));
    ++current_graphical_effects;
}

// Out of the tree at the end of the frame, as a freed flash would go; one call takes all that
// ended in the frame.
void EffectsManager::keep_flash(HitEffect* flash) {
    // An empty list means that no call is pending, so three flashes ending in one frame schedule
    // one call. The test must come before the append; after it the list would never be empty and a
    // call would never be scheduled.
    if (done_flashes_.empty()) call_deferred([this] { take_done_flashes(); });
    done_flashes_.emplace_back(flash);
}

// Moves finished flashes from the tree to the idle list, with remove_child handing ownership back.
// A flash that is gone, has no parent or is queued for deletion is skipped, so the idle list holds
// no node that is about to be freed.
void EffectsManager::take_done_flashes() {
    for (const engine::Handle<HitEffect>& done : done_flashes_) {
        HitEffect* flash = done.get();
        engine::Node* parent = flash ? flash->get_parent() : nullptr;
        if (!parent || flash->is_queued_for_deletion()) continue;
        idle_flashes_.push_back(parent->remove_child(flash));
    }
    // Emptying the list also lets keep_flash schedule the next call.
    done_flashes_.clear();
}

void EffectsManager::on_graphical_effect_destroyed() { --current_graphical_effects; }

void EffectsManager::on_graphical_effect_recycled(RecycleParticles* emitter) {
    --current_graphical_effects;
    // An emitter without a pool is only counted down.
    if (emitter->array)
        emitter->array->insert(emitter->array->begin(), engine::Handle<RecycleParticles>(emitter));
}

void EffectsManager::_on_unit_took_damage(Unit* unit, int64_t value,
                                          engine::Vector2 knockback_direction,
                                          double /*knockback_amount*/, bool /*is_crit*/,
                                          bool /*is_miss*/, double effect_scale,
                                          HitType /*hit_type*/) {
    if (value <= 0 || !visual_effects_.on(*this) || !unit) return;
    // Without a sprite or texture the width stays 0 and the effects start at the unit's own
    // position. With a width of 80 and a push of {1, 0} they start 80 * 0.25 = 20 to its right.
    double width = 0;
    if (const engine::Sprite* sprite = unit->sprite(); sprite && sprite->get_texture())
        width = sprite->get_texture()->size().x;
    const engine::Vector2 place =
        unit->get_global_position() + knockback_direction * (width * EFFECT_DISTANCE_SHARE);
    rent_play(hit_pool_, hit_particles, place, knockback_direction, true, effect_scale);
    // The scale doubles as the chance of a flash: at 0.3 about three hits in ten show one. The
    // sparks above need no such draw.
    if (rng_.randf() < effect_scale) {
        const engine::Vector2 random_direction{rng_.randf_range(-1, 1), rng_.randf_range(-1, 1)};
        play_flash(place, random_direction, effect_scale);
    }
}

void EffectsManager::on_enemy_healed(Enemy* unit) {
    if (unit) play(heal_particles, unit->get_global_position(), {});
}

void EffectsManager::on_enemy_stats_boost(Enemy* unit) {
    if (unit) play(stats_boost_particles, unit->get_global_position(), {});
}

void EffectsManager::on_enemy_speed_removed(Unit* unit) {
    if (unit) play(speed_removed_particles, unit->get_global_position(), {});
}

void EffectsManager::on_gold_picked_up(Item* gold) {
    // Only the two pickup handlers look at cleaning_up_; hits, heals and boosts still play during
    // the clean-up.
    if (cleaning_up_ || !gold) return;
    play(gold_pickup_particles, gold->get_global_position(), {});
}

void EffectsManager::on_gold_coin_picked_up(Item* gold_coin) {
    if (cleaning_up_ || !gold_coin) return;
    play(gold_coin_pickup_particles, gold_coin->get_global_position(), {});
}

}  // namespace game
