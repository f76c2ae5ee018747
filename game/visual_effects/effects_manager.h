#pragma once

#include "engine/scene2d/node2d.h"

namespace game {

// Where the fight's bursts and sparks play ("EffectsManager"), at most MAX_GRAPHICAL_EFFECTS at
// once. The wave's clean-up stops the pickup bursts for the rest of the scene.
class EffectsManager : public engine::Node2D {
public:
    static constexpr int MAX_GRAPHICAL_EFFECTS = 75;

    EffectsManager() : engine::Node2D("EffectsManager") {}

    int current_graphical_effects = 0;

    void clean_up_room() { cleaning_up_ = true; }
    bool is_cleaning_up() const { return cleaning_up_; }

private:
    bool cleaning_up_ = false;
};

}  // namespace game
