#pragma once

#include "engine/core/node.h"
#include "engine/math/rect2.h"

// The scene shown until the game's own scenes exist: a square bouncing around the screen.
class PlaceholderScene : public engine::Node {
public:
    PlaceholderScene();
    engine::Rect2 square() const { return {position_, {120, 120}}; }
    void set_bounds(engine::Vector2 size) { bounds_ = size; }

protected:
    void _process(double delta) override;

private:
    engine::Vector2 position_{480, 900};
    engine::Vector2 velocity_{260, 340};
    engine::Vector2 bounds_{1080, 1920};
};
