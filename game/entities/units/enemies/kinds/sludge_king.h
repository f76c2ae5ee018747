#pragma once

#include "game/entities/units/enemies/boss.h"

namespace game {

// Kind 22, a boss: half its speed in its first phase, 1.25 times in its second, half again in
// its third, each against its base speed.
class SludgeKing : public Boss {
public:
    static constexpr double PHASE_SPEEDS[] = {-0.5, 0.25, -0.5};  // speed coefficients

    explicit SludgeKing(double size) : Boss(size, "SludgeKing") {}

    void on_state_changed(int64_t new_state) override;
};

}  // namespace game
