/*
 * Plays a one-shot burst and times its end: start restarts the emitter and the timer together, and
 * the timeout calls finished, which the derived class defines.
 */
#include "game/particles/burst_particles.h"

#include <algorithm>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace game {

BurstParticles::BurstParticles(std::string name) : engine::Particles2D(std::move(name)) {
    one_shot = true;
    explosiveness = 1.0;
    destroy_timer_ = add_new<engine::Timer>("DestroyTimer");
    destroy_timer_->one_shot = true;
    destroy_timer_->timeout.connect(this, &BurstParticles::finished);
}

void BurstParticles::_enter_tree() {
    engine::Particles2D::_enter_tree();
    // A texture that is already set wins over `texture_path` and is not loaded again.
    if (!texture && !texture_path.empty())
        texture = engine_of(*this).resources().load_as<engine::Texture>(texture_path);
}

void BurstParticles::start(double effect_scale) {
    // The product is cut to a whole number: 8 at a scale of 0.3 gives 2, and at 0.1 it gives 0,
    // which is raised to 1.
    amount = std::max(1, static_cast<int>(static_cast<double>(base_amount) * effect_scale));
    restart();
    // Copied at each start, since `lifetime` may be set after construction.
    destroy_timer_->wait_time = lifetime;
    destroy_timer_->start();
}

}  // namespace game
