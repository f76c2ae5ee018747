/*
 * Moves a square by its velocity on each process call, turns it back at the viewport's edges and
 * asks for a redraw, so that _draw paints it where _process left it.
 */
#include "placeholder_scene.h"

#include "engine/engine.h"

PlaceholderScene::PlaceholderScene() : engine::CanvasItem("Placeholder") { set_process(true); }

void PlaceholderScene::_process(double delta) {
    engine::Vector2 bounds = engine().display().get_viewport_size();
    position_ += velocity_ * delta;
    engine::Vector2 size = square().size;
    if (position_.x < 0 || position_.x + size.x > bounds.x) velocity_.x = -velocity_.x;
    if (position_.y < 0 || position_.y + size.y > bounds.y) velocity_.y = -velocity_.y;
    queue_redraw();
}

void PlaceholderScene::_draw(engine::DrawList& draw) {
    draw.rect(square(), engine::Color::from_rgba8(242, 166, 60));
}
