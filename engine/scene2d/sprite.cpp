/*
 * Draws a texture, or a region of it, into a rectangle worked out from the offset, the centring
 * and the size of the picture. get_rect() gives that rectangle without the flips, and _draw starts
 * from it, so the reported area and the drawn one agree.
 */
#include "engine/scene2d/sprite.h"

#include "engine/render/texture.h"

namespace engine {

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    queue_redraw();
}

void Sprite::set_centered(bool centered) {
    centered_ = centered;
    queue_redraw();
}

void Sprite::set_offset(Vector2 offset) {
    offset_ = offset;
    queue_redraw();
}

void Sprite::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void Sprite::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

void Sprite::set_region_enabled(bool enabled) {
    region_enabled_ = enabled;
    queue_redraw();
}

void Sprite::set_region_rect(const Rect2& region) {
    region_ = region;
    queue_redraw();
}

Rect2 Sprite::get_rect() const {
    if (!texture_) return {};
    Vector2 size = region_enabled_ ? region_.size : texture_->size();
    // A centred 64 x 32 picture with no offset has its corner at (-32, -16).
    Vector2 corner = offset_ - (centered_ ? size * 0.5 : Vector2{});
    return {corner, size};
}

void Sprite::_draw(DrawList& draw) {
    if (!texture_) return;
    Rect2 source = region_enabled_ ? region_ : Rect2({}, texture_->size());
    Rect2 dest = get_rect();
    // A flip starts at the opposite edge with a negative size: x 10 and width 32 become x 42 and
    // width -32, covering the same area.
    if (flip_h_) dest = {{dest.end().x, dest.position.y}, {-dest.size.x, dest.size.y}};
    if (flip_v_) dest = {{dest.position.x, dest.end().y}, {dest.size.x, -dest.size.y}};
    draw.texture_region(texture_, dest, source);
}

}  // namespace engine
