#pragma once

#include <cstdint>

#include "engine/scene2d/vignette.h"

namespace game {

// The darkened screen edges that follow the player's health ("UI/DamageVignette"): its clear
// middle shrinks from 80 % health down to 30 %.
class DamageVignette : public engine::Vignette {
public:
    static constexpr double MIN_MULTIPLIER = 0.3;
    static constexpr double MAX_MULTIPLIER = 0.8;

    DamageVignette();

    void update_from_hp(int64_t hp, int64_t max_hp);
    // A hit changes nothing by itself; the health that follows does.
    void update_from_taking_damage() {}

protected:
    void _physics_process(double delta) override;

private:
    void apply();

    int64_t hp_ = 1;
    int64_t max_hp_ = 1;
    bool first_step_done_ = false;
};

}  // namespace game
