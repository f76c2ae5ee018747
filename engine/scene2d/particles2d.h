#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/random.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class Texture;

// Particles simulated on the CPU in idle steps: hit sparks, smoke, flames, pickup bursts.
// Each cycle of `lifetime` seconds emits `amount` particles, spread over the cycle, or all at
// its start with `explosiveness` 1. A particle leaves in `direction` turned by up to `spread`
// degrees either way, at a speed between the two initial velocities, falls with `gravity`,
// slows with `damping` and fades from `color` to `color_end`. A one-shot emitter runs one
// cycle, stops emitting, and emits `finished` once its last particle is gone. The particles
// stay where they were emitted when the node moves, unless `local_coords`.
class Particles2D : public Node2D {
public:
    explicit Particles2D(std::string name = "Particles2D");

    int amount = 8;
    double lifetime = 1.0;
    bool one_shot = false;
    double explosiveness = 0.0;
    bool local_coords = false;
    Vector2 direction{1, 0};
    double spread = 45.0;  // degrees
    double initial_velocity_min = 0.0;
    double initial_velocity_max = 0.0;
    Vector2 gravity{0, 98};
    double damping = 0.0;  // units per second per second
    double scale_min = 1.0;
    double scale_max = 1.0;
    Color color = colors::WHITE;
    Color color_end = colors::WHITE;
    std::shared_ptr<Texture> texture;  // none: squares of 4 units times the scale

    bool is_emitting() const { return emitting_; }
    void set_emitting(bool emitting);
    // Drops every particle and starts a new cycle (emitting).
    void restart();
    size_t alive_count() const;

    Signal<> finished;

protected:
    void _draw(DrawList& draw) override;
    void process_internal(double delta) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        double age = 0.0;
        double scale = 1.0;
        bool alive = false;
    };

    void spawn(Particle& p);

    std::vector<Particle> particles_;
    RandomNumberGenerator rng_;
    double cycle_time_ = 0.0;
    int emitted_this_cycle_ = 0;
    bool emitting_ = false;
    bool was_active_ = false;
};

}  // namespace engine
