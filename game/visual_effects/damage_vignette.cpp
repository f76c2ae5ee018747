/*
 * Passes the health ratio to the vignette's material, held between 0.3 and 0.8: 50 of 100 gives
 * 0.5, 10 of 100 gives 0.3.
 */
#include "game/visual_effects/damage_vignette.h"

#include <algorithm>
#include <memory>

#include "engine/render/material.h"

namespace game {

DamageVignette::DamageVignette() : engine::Vignette("DamageVignette") {
    set_material(std::make_shared<engine::Material>());
    apply();
    set_physics_process(true);
}

void DamageVignette::update_from_hp(int64_t hp, int64_t max_hp) {
    hp_ = hp;
    max_hp_ = max_hp;
    apply();
}

void DamageVignette::apply() {
    // A maximum of 0 or less counts as full health, which avoids a division by zero.
    const double ratio = max_hp_ > 0 ? static_cast<double>(hp_) / static_cast<double>(max_hp_) : 1;
    get_material()->set_param("multiplier", std::clamp(ratio, MIN_MULTIPLIER, MAX_MULTIPLIER));
}

// Sends the value once more on the first physics step, then switches the step off.
void DamageVignette::_physics_process(double /*delta*/) {
    if (first_step_done_) return;
    first_step_done_ = true;
    apply();
    set_physics_process(false);
}

}  // namespace game
