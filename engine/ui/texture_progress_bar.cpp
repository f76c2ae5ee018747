/*
 * Shows a range's value by revealing part of a picture between a background and a foreground one.
 * _draw passes the three layers to draw_picture, which cuts only the middle one to the value's
 * ratio. A layer is drawn either at its picture's own size or, with nine-patch stretching, across
 * the control's size, and _get_minimum_size follows the same choice.
 */
#include "engine/ui/texture_progress_bar.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

TextureProgressBar::TextureProgressBar(std::string name) : Range(std::move(name)) {
    set_theme_types({"TextureProgressBar"});
    // The bar only displays a value, so it takes no pointer input of its own.
    set_mouse_filter(MouseFilter::IGNORE);
}

void TextureProgressBar::set_under_texture(std::shared_ptr<Texture> texture) {
    under_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureProgressBar::set_progress_texture(std::shared_ptr<Texture> texture) {
    progress_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureProgressBar::set_over_texture(std::shared_ptr<Texture> texture) {
    over_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureProgressBar::set_tint_under(const Color& color) {
    tint_under_ = color;
    queue_redraw();
}

void TextureProgressBar::set_tint_progress(const Color& color) {
    tint_progress_ = color;
    queue_redraw();
}

void TextureProgressBar::set_tint_over(const Color& color) {
    tint_over_ = color;
    queue_redraw();
}

void TextureProgressBar::set_fill_mode(FillMode mode) {
    fill_mode_ = mode;
    queue_redraw();
}

void TextureProgressBar::set_nine_patch_stretch(bool stretch) {
    nine_patch_stretch_ = stretch;
    update_minimum_size();
    queue_redraw();
}

// One set of margins serves all three pictures, and in stretch mode it also makes up the minimum
// size.
void TextureProgressBar::set_stretch_margin(Side side, double margin) {
    margins_[static_cast<int>(side)] = std::max(margin, 0.0);
    update_minimum_size();
    queue_redraw();
}

// When stretched, the bar needs just enough room for its margins. Otherwise each axis takes the
// largest picture: 100x20 and 104x16 together need 104x20.
Vector2 TextureProgressBar::_get_minimum_size() const {
    if (nine_patch_stretch_) return {margins_[0] + margins_[2], margins_[1] + margins_[3]};
    Vector2 m;
    for (const auto* t : {&under_, &progress_, &over_}) {
        if (*t) m = {std::max(m.x, (*t)->size().x), std::max(m.y, (*t)->size().y)};
    }
    return m;
}

void TextureProgressBar::draw_picture(DrawList& draw, const std::shared_ptr<Texture>& texture,
                                      const Color& tint, bool progress) const {
    if (!texture) return;
    // The under and over layers use a ratio of 1, so they go through the same path as a full bar.
    const double ratio = progress ? get_as_ratio() : 1.0;
    if (nine_patch_stretch_) {
        // The nine-patch is laid out inside the filled part, not cut off by it, so its margins
        // apply to the shortened bar.
        Rect2 part = filled_part({{}, get_size()}, fill_mode_, ratio);
        if (part.size.x <= 0 || part.size.y <= 0) return;
        NinePatch patch;
        patch.texture = texture;
        std::copy(std::begin(margins_), std::end(margins_), std::begin(patch.margins));
        patch.draw(draw, part, tint);
        return;
    }
    // At its own size: the part of the picture that the value reaches.
    Rect2 region = filled_part({{}, texture->size()}, fill_mode_, ratio);
    // At ratio 0 nothing is left to draw.
    if (region.size.x <= 0 || region.size.y <= 0) return;
    // Source and destination are the same rectangle, so the picture is uncovered in place without
    // scaling: 100 wide and filled from the left, ratio 0.3 shows its first 30 columns where they
    // belong.
    draw.texture_region(texture, region, region, tint);
}

void TextureProgressBar::_draw(DrawList& draw) {
    // Drawn back to front, so the over picture can frame the moving part.
    draw_picture(draw, under_, tint_under_, false);
    draw_picture(draw, progress_, tint_progress_, true);
    draw_picture(draw, over_, tint_over_, false);
}

}  // namespace engine
