/*
 * Picks a picture for the button's present state at drawing time and paints it, with the focus
 * picture on top. The setters only store what they are given and ask for a redraw, plus a new
 * minimum size where they call for it. get_current_texture falls back step by step towards the
 * normal picture, which may itself be null.
 */
#include "engine/ui/texture_button.h"

#include "engine/render/texture.h"
#include "engine/render/textures.h"

namespace engine {

TextureButton::TextureButton(std::string name) : BaseButton(std::move(name)) {
    set_theme_types({"TextureButton"});
}

void TextureButton::set_normal_texture(std::shared_ptr<Texture> texture) {
    normal_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureButton::set_pressed_texture(std::shared_ptr<Texture> texture) {
    pressed_tex_ = std::move(texture);
    queue_redraw();
}

void TextureButton::set_hover_texture(std::shared_ptr<Texture> texture) {
    hover_ = std::move(texture);
    queue_redraw();
}

void TextureButton::set_disabled_texture(std::shared_ptr<Texture> texture) {
    disabled_tex_ = std::move(texture);
    queue_redraw();
}

void TextureButton::set_focused_texture(std::shared_ptr<Texture> texture) {
    focused_ = std::move(texture);
    queue_redraw();
}

void TextureButton::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
    queue_redraw();
}

void TextureButton::set_stretch_mode(StretchMode mode) {
    stretch_mode_ = mode;
    queue_redraw();
}

void TextureButton::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void TextureButton::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

// A pressed button under the pointer tries the pressed picture, then the hover one, then the
// normal one. Each break leads to the normal picture at the end.
std::shared_ptr<Texture> TextureButton::get_current_texture() const {
    switch (get_draw_mode()) {
        case DrawMode::PRESSED:
        case DrawMode::HOVER_PRESSED:
            if (pressed_tex_) return pressed_tex_;
            if (get_draw_mode() == DrawMode::HOVER_PRESSED && hover_) return hover_;
            break;
        case DrawMode::HOVER:
            if (hover_) return hover_;
            break;
        case DrawMode::DISABLED:
            if (disabled_tex_) return disabled_tex_;
            // The grey copy comes from the Textures service, which is asked for only inside the
            // tree; outside it the normal picture is returned as it is.
            if (normal_ && is_inside_tree()) return require<Textures>().gray_of(normal_);
            break;
        case DrawMode::NORMAL: break;
    }
    return normal_;
}

Vector2 TextureButton::_get_minimum_size() const {
    if (expand_) return {};
    // The first picture present decides the size, in this order; it is not the largest of them.
    for (const auto* t : {&normal_, &pressed_tex_, &hover_}) {
        if (*t) return (*t)->size();
    }
    return {};
}

void TextureButton::_draw(DrawList& draw) {
    const Rect2 box({}, get_size());
    // Without expand the stretch mode is ignored and the picture is drawn with KEEP.
    const StretchMode mode = expand_ ? stretch_mode_ : StretchMode::KEEP;
    draw_stretched(draw, get_current_texture(), box, mode, colors::WHITE, flip_h_, flip_v_);
    // The same box, mode and flips are used so that the focus picture lines up with the one below.
    if (focused_ && has_focus())
        draw_stretched(draw, focused_, box, mode, colors::WHITE, flip_h_, flip_v_);
}

}  // namespace engine
