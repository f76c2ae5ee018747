#pragma once

#include "game/entities/units/enemies/boss.h"

namespace game {

// Kind 11, a boss: from its second phase on it runs at 2.5 times its speed.
class Scrapjaw : public Boss {
public:
    static constexpr double RAGE_SPEED = 1.5;  // speed coefficient of the second phase

    explicit Scrapjaw(double size) : Boss(size, "Scrapjaw") {}

    void on_state_changed(int64_t new_state) override;
};

}  // namespace game
