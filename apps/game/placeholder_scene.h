#pragma once

#include "engine/math/rect2.h"
#include "engine/render/canvas_item.h"

// The scene shown until the game's own scenes exist: a square bouncing around the screen.
class PlaceholderScene : public engine::CanvasItem {
public:
    PlaceholderScene();
    engine::Rect2 square() const { return {position_, {120, 120}}; }

protected:
    void _process(double delta) override;
    void _draw(engine::DrawList& draw) override;

private:
    engine::Vector2 position_{480, 900};
    engine::Vector2 velocity_{260, 340};
};
