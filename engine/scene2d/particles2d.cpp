/*
 * Simulates a pool of `amount` particles and draws the live ones. Each idle step first ages and
 * moves the live particles, then spawns those that are due, so a new particle is drawn once where
 * it started. `emitted_this_cycle_` is both the count so far and the pool slot that the next
 * particle takes. `was_active_` remembers the step before, which lets the node notice the moment
 * when activity ends.
 */
#include "engine/scene2d/particles2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Visual randomness of its own, so that particles never change the game's random draws.
uint64_t next_particle_seed() {
    // Each emitter takes the next number, so emitters made in the same order get the same seeds in
    // every run.
    static uint64_t seed = 0x5eed;
    return seed++;
}

}  // namespace

Particles2D::Particles2D(std::string name) : Node2D(std::move(name)), rng_(next_particle_seed()) {
    set_process_internal(true);
}

void Particles2D::set_emitting(bool emitting) {
    // Only a change from off to on starts a new cycle; a repeated call leaves a running one alone.
    if (emitting && !emitting_) {
        cycle_time_ = 0.0;
        emitted_this_cycle_ = 0;
    }
    emitting_ = emitting;
}

void Particles2D::restart() {
    for (auto& p : particles_) p.alive = false;
    // Turned off first so that `set_emitting` sees a change and resets the cycle.
    emitting_ = false;
    set_emitting(true);
    queue_redraw();
}

size_t Particles2D::alive_count() const {
    return static_cast<size_t>(std::count_if(particles_.begin(), particles_.end(),
                                             [](const Particle& p) { return p.alive; }));
}

void Particles2D::spawn(Particle& p) {
    double half = spread * std::numbers::pi / 180.0;
    double angle = direction.angle() + rng_.randf_range(-half, half);
    double speed = rng_.randf_range(initial_velocity_min, initial_velocity_max);
    Vector2 velocity = Vector2::from_angle(angle) * speed;
    p.alive = true;
    p.age = 0.0;
    p.scale = rng_.randf_range(scale_min, scale_max);
    if (local_coords) {
        p.position = {};
        p.velocity = velocity;
    } else {
        // These particles live in global coordinates: they start at the node's origin, and their
        // velocity takes on its rotation and scale.
        Transform2D g = get_global_transform();
        p.position = g.origin;
        p.velocity = g.basis_xform(velocity);
    }
}

void Particles2D::process_internal(double delta) {
    const int count = std::max(amount, 0);
    if (particles_.size() != static_cast<size_t>(count))
        particles_.resize(static_cast<size_t>(count));
    bool any_alive = false;
    for (auto& p : particles_) {
        if (!p.alive) continue;
        p.age += delta;
        if (p.age >= lifetime) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity * delta;
        if (damping > 0.0) {
            double speed = p.velocity.length();
            // Damping shortens the velocity without turning it and stops at zero: speed 10 with
            // damping 30 over 0.1 s is multiplied by 0.7.
            p.velocity = speed > 0 ? p.velocity * (std::max(0.0, speed - damping * delta) / speed)
                                   : p.velocity;
        }
        p.position += p.velocity * delta;
        any_alive = true;
    }
    if (emitting_ && count > 0 && lifetime > 0.0) {
        cycle_time_ += delta;
        // The part of the cycle in which particles leave: lifetime 2 with explosiveness 0.75 gives
        // 0.5 s.
        const double window = lifetime * std::clamp(1.0 - explosiveness, 0.0, 1.0);
        for (;;) {
            // With 8 particles and a window of 1 s, a cycle time of 0.3 gives floor(2.4) + 1 = 3
            // due. The added one lets the first particle leave at once, and `min` stops at `count`
            // when the window is over.
            int due =
                window <= 0.0
                    ? count
                    : std::min(count,
                               static_cast<int>(std::floor(cycle_time_ / window * count)) + 1);
            for (; emitted_this_cycle_ < due; ++emitted_this_cycle_) {
                spawn(particles_[static_cast<size_t>(emitted_this_cycle_)]);
                any_alive = true;
            }
            if (cycle_time_ < lifetime) break;
            // The time left over goes into the next cycle, and the loop runs again, so one long
            // step can cover several cycles.
            cycle_time_ -= lifetime;
            emitted_this_cycle_ = 0;
            if (one_shot) {
                emitting_ = false;
                break;
            }
        }
    }
    // The step in which the last particle dies needs a redraw too, or it would stay on the screen.
    if (any_alive || was_active_) queue_redraw();
    const bool active = any_alive || emitting_;
    if (was_active_ && !active && one_shot) finished.emit();
    was_active_ = active;
}

void Particles2D::_draw(DrawList& draw) {
    // Cancels the node's own transform, since these positions are already global.
    if (!local_coords) draw.set_transform(get_global_transform().affine_inverse());
    for (const auto& p : particles_) {
        if (!p.alive) continue;
        double t = lifetime > 0 ? p.age / lifetime : 1.0;
        Color c = color.lerp(color_end, t);
        if (texture) {
            Vector2 size = texture->size() * p.scale;
            draw.texture_rect(texture, Rect2(p.position - size * 0.5, size), c);
        } else {
            double side = 4.0 * p.scale;
            draw.rect(Rect2(p.position - Vector2{side, side} * 0.5, {side, side}), c);
        }
    }
}

}  // namespace engine
