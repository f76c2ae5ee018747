/*
 * Keeps a picture and its drawing options and hands the drawing to `draw_stretched`; setters that
 * can alter the minimum size ask for a new layout as well as a redraw.
 */
#include "engine/ui/texture_rect.h"

#include "engine/render/texture.h"

namespace engine {

TextureRect::TextureRect(std::string name, std::shared_ptr<Texture> texture)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_theme_types({"TextureRect"});
    set_mouse_filter(MouseFilter::IGNORE);
}

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    // Setting the same picture again costs neither a layout nor a redraw.
    if (texture == texture_) return;
    texture_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_stretch_mode(StretchMode mode) {
    stretch_mode_ = mode;
    queue_redraw();
}

void TextureRect::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void TextureRect::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

Vector2 TextureRect::_get_minimum_size() const {
    // With `expand_` on or no picture the minimum is zero, so the picture never limits how small
    // the control gets.
    return !expand_ && texture_ ? texture_->size() : Vector2{};
}

void TextureRect::_draw(DrawList& draw) {
    draw_stretched(draw, texture_, {{}, get_size()}, stretch_mode_, colors::WHITE, flip_h_,
                   flip_v_);
}

}  // namespace engine
