#pragma once

#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Timer;
}  // namespace engine

namespace game {

class Pivot;

// Kind 9: a walking timer. It dies an ordinary death (loot and kill as any) when its
// "DeathTimer" runs out; a spark turns around it on its `Pivot`.
class Fuse : public Enemy {
public:
    static constexpr double LIFE_TIME = 9.0;  // seconds
    static constexpr double SPARK_DISTANCE_SHARE = 0.5;

    explicit Fuse(double size);

    void _on_DeathTimer_timeout() { die(); }

    engine::Timer* death_timer() const { return death_timer_; }
    Pivot* pivot() const { return pivot_; }

private:
    engine::Timer* death_timer_ = nullptr;
    Pivot* pivot_ = nullptr;
};

}  // namespace game
