#pragma once

#include <cstdint>

#include "engine/scene2d/node2d.h"

namespace engine {
class Rectangle2D;
}

namespace game {

// The small life bar under the character, for the setting "hp_bar_on_character": a dark
// track with a red fill of current over maximum health.
class PlayerLifeBar : public engine::Node2D {
public:
    static constexpr double WIDTH = 80.0;
    static constexpr double HEIGHT = 10.0;

    PlayerLifeBar();

    void update_value(int64_t current_val, int64_t max_val);
    double fill_share() const { return share_; }

private:
    engine::Rectangle2D* fill_ = nullptr;
    double share_ = 1.0;
};

}  // namespace game
