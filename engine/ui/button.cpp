/*
 * Measures and draws a button's icon and text on a style box chosen by the draw mode of
 * BaseButton. Changes to the text, icon or clipping renew the minimum size and ask for a redraw,
 * while purely visual ones only redraw. Measuring and drawing share one text block, which each of
 * them loads with the translated text and the theme's font before use. Subclasses shift the
 * content through reserved_left and reserved_right, which both passes respect.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace engine {

Button::Button(std::string name, std::string text)
    : BaseButton(std::move(name)), text_(std::move(text)) {
    set_theme_types({"Button"});
    // Makes Control listen for locale changes while in the tree and call _translation_changed,
    // since a translated text may need another width.
    set_watches_translation(true);
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    update_minimum_size();
    queue_redraw();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
    icon_ = std::move(icon);
    update_minimum_size();
    queue_redraw();
}

void Button::set_flat(bool flat) {
    flat_ = flat;
    queue_redraw();
}

void Button::set_text_align(HAlign align) {
    align_ = align;
    queue_redraw();
}

void Button::set_clip_text(bool clip) {
    clip_text_ = clip;
    update_minimum_size();
    queue_redraw();
}

bool Button::get_clip_rect(Rect2& rect) const {
    // Clipping the text cuts at the button's own bounds even when the general content clipping is
    // off.
    if (!clip_text_) return BaseButton::get_clip_rect(rect);
    rect = {{}, get_size()};
    return true;
}

void Button::_translation_changed() {
    update_minimum_size();
    queue_redraw();
}

std::shared_ptr<StyleBox> Button::get_current_style() const {
    switch (get_draw_mode()) {
        case DrawMode::PRESSED: return get_theme_stylebox("pressed");
        case DrawMode::HOVER: return get_theme_stylebox("hover");
        case DrawMode::HOVER_PRESSED: {
            auto style = get_theme_stylebox("hover_pressed");
            // A theme without a "hover_pressed" box falls back to "pressed"; the other states have
            // no such second choice.
            return style ? style : get_theme_stylebox("pressed");
        }
        case DrawMode::DISABLED: return get_theme_stylebox("disabled");
        case DrawMode::NORMAL: break;
    }
    return get_theme_stylebox("normal");
}

Color Button::get_current_font_color() const {
    switch (get_draw_mode()) {
        case DrawMode::PRESSED: return get_theme_color("font_color_pressed");
        case DrawMode::HOVER: return get_theme_color("font_color_hover");
        case DrawMode::HOVER_PRESSED:
            // The presence of the colour is asked first because get_theme_color answers white for
            // a missing one, which could not be told from a real white.
            return get_theme_color(has_theme_color("font_color_hover_pressed")
                                       ? "font_color_hover_pressed"
                                       : "font_color_pressed");
        case DrawMode::DISABLED: return get_theme_color("font_color_disabled");
        case DrawMode::NORMAL: break;
    }
    // The focus colour shows only in the normal state; pressed, hover and disabled colours win
    // over it.
    return get_theme_color(has_focus() ? "font_color_focus" : "font_color");
}

Vector2 Button::_get_minimum_size() const {
    // Measured with the "normal" box whatever the state, so hovering or pressing does not change
    // the minimum size.
    auto style = get_theme_stylebox("normal");
    Vector2 frame = style ? style->get_minimum_size() : Vector2{};
    Vector2 content;
    // Fonts come from the Gui, so outside the tree the text adds nothing; entering the tree marks
    // the size for measuring again.
    if (Gui* g = gui(); g && !text_.empty()) {
        block_.set_text(tr(text_), align_);
        block_.set_font(get_theme_font(), get_theme_font_size());
        content = block_.size(g->fonts());
        // Clipped text asks for no width but still for its height.
        if (clip_text_) content.x = 0;
    }
    if (icon_) {
        // With text of 80 by 20, an icon of 16 by 24 and a separation of 4, the content is 100 by
        // 24, before the reserved room and the frame.
        if (content.x > 0) content.x += get_theme_constant("h_separation");
        content.x += icon_->width();
        content.y = std::max<double>(content.y, icon_->height());
    }
    content.x += reserved_left() + reserved_right();
    return frame + content;
}

Rect2 Button::content_rect() const {
    const Rect2 box({}, get_size());
    auto style = get_current_style();
    Rect2 content = style ? style->get_content_rect(box) : box;
    content.position.x += reserved_left();
    // Held at zero, as the margins and reserved room may exceed a small button.
    content.size.x = std::max(content.size.x - reserved_left() - reserved_right(), 0.0);
    return content;
}

void Button::_draw(DrawList& draw) {
    const Rect2 box({}, get_size());
    auto style = get_current_style();
    // A flat button skips only this box: the focus box is still drawn, and the style's margins
    // still place the content.
    if (style && !flat_) style->draw(draw, box);
    if (has_focus()) {
        if (auto focus = get_theme_stylebox("focus")) focus->draw(draw, box);
    }
    Rect2 content = content_rect();
    const bool disabled = get_draw_mode() == DrawMode::DISABLED;
    if (icon_) {
        Vector2 size = icon_->size();
        Vector2 at{content.position.x,
                   content.position.y + std::floor((content.size.y - size.y) / 2)};
        // An icon alone is centred; with a text it stays at the left and the text takes the room
        // after it.
        if (text_.empty()) at.x += std::floor((content.size.x - size.x) / 2);
        draw.texture_rect(icon_, Rect2(at, size), disabled ? Color(1, 1, 1, 0.5) : colors::WHITE);
        const double used = size.x + get_theme_constant("h_separation");
        content.position.x += used;
        content.size.x = std::max(content.size.x - used, 0.0);
    }
    Gui* g = gui();
    if (!g || text_.empty()) return;
    block_.set_text(tr(text_), align_);
    block_.set_font(get_theme_font(), get_theme_font_size());
    // The block gets the width left beside the icon, so the text is aligned within that and not
    // within the whole button.
    block_.set_box_width(content.size.x);
    block_.set_outline(static_cast<int>(get_theme_constant("outline_size")));
    const Vector2 text = block_.size(g->fonts());
    Vector2 at{std::round(content.position.x),
               std::round(content.position.y + (content.size.y - text.y) / 2)};
    block_.draw(draw, g->fonts(), at, get_current_font_color(),
                get_theme_color("font_outline_color"));
}

}  // namespace engine
