#include "placeholder_scene.h"

PlaceholderScene::PlaceholderScene() : engine::Node("Placeholder") { set_process(true); }

void PlaceholderScene::_process(double delta) {
    position_ += velocity_ * delta;
    engine::Vector2 size = square().size;
    if (position_.x < 0 || position_.x + size.x > bounds_.x) velocity_.x = -velocity_.x;
    if (position_.y < 0 || position_.y + size.y > bounds_.y) velocity_.y = -velocity_.y;
}
