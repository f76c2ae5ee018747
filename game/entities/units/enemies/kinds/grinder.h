#pragma once

#include "game/entities/units/enemies/boss.h"

namespace game {

class Pivot;

// Kind 10, a boss: two blades turn around it on its "Pivot", hurting what they touch; they turn
// 1.25 times faster from its first phase on.
class Grinder : public Boss {
public:
    static constexpr double PHASE_SPIN_UP = 1.25;
    static constexpr double BLADE_DISTANCE_SHARE = 0.62;
    static constexpr double BLADE_RADIUS_SHARE = 0.12;

    explicit Grinder(double size);

    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    void on_state_changed(int64_t new_state) override;

    Pivot* pivot() const { return pivot_; }

private:
    Pivot* pivot_ = nullptr;
};

}  // namespace game
