/*
 * Draws a background, a fill over the part the value reaches, and optionally a whole percentage on
 * top. filled_part() turns the ratio and direction into a rectangle, which _draw() enlarges where
 * the fill's own minimum needs it. Measuring and drawing share one mutable text block, so both set
 * its text and font before using it.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace engine {

Rect2 filled_part(const Rect2& rect, FillMode mode, double ratio) {
    ratio = std::clamp(ratio, 0.0, 1.0);
    const Vector2 p = rect.position, s = rect.size;
    switch (mode) {
        case FillMode::LEFT_TO_RIGHT: return {p, {s.x * ratio, s.y}};
        // The right edge stays put: a width of 200 at 0.25 starts 150 in and is 50 wide.
        case FillMode::RIGHT_TO_LEFT: return {{p.x + s.x * (1 - ratio), p.y}, {s.x * ratio, s.y}};
        case FillMode::TOP_TO_BOTTOM: return {p, {s.x, s.y * ratio}};
        case FillMode::BOTTOM_TO_TOP: return {{p.x, p.y + s.y * (1 - ratio)}, {s.x, s.y * ratio}};
    }
    return rect;
}

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    set_theme_types({"ProgressBar"});
    set_mouse_filter(MouseFilter::IGNORE);
}

void ProgressBar::set_fill_mode(FillMode mode) {
    fill_mode_ = mode;
    queue_redraw();
}

void ProgressBar::set_show_percentage(bool show) {
    show_percentage_ = show;
    update_minimum_size();
    queue_redraw();
}

Vector2 ProgressBar::_get_minimum_size() const {
    auto bg = get_theme_stylebox("background");
    auto fill = get_theme_stylebox("fill");
    Vector2 m = bg ? bg->get_minimum_size() : Vector2{};
    if (fill)
        m = {std::max(m.x, fill->get_minimum_size().x), std::max(m.y, fill->get_minimum_size().y)};
    if (Gui* g = gui(); g && show_percentage_) {
        // Just the height of this sample is used, so the minimum size doesn't change as the value
        // moves.
        block_.set_text("100%");
        block_.set_font(get_theme_font(), get_theme_font_size());
        m.y = std::max(m.y, block_.size(g->fonts()).y);
    }
    return m;
}

void ProgressBar::_draw(DrawList& draw) {
    const Rect2 box({}, get_size());
    if (auto bg = get_theme_stylebox("background")) bg->draw(draw, box);
    Rect2 part = filled_part(box, fill_mode_, get_as_ratio());
    // At ratio 0 the part is empty and is skipped here, before the minimum below could turn it
    // into a stub.
    if (auto fill = get_theme_stylebox("fill"); fill && part.size.x > 0 && part.size.y > 0) {
        // A fill with margins (rounded ends) keeps at least its margins' size.
        Vector2 min = fill->get_minimum_size();
        // In a box 100 wide with a fill minimum of 12, a ratio of 0.05 gives 5, raised to 12. In a
        // box 8 wide the minimum is capped at 8.
        part.size = {std::max(part.size.x, std::min(min.x, box.size.x)),
                     std::max(part.size.y, std::min(min.y, box.size.y))};
        // Enlarging moved the far edge, so fills anchored right or bottom are set back against it:
        // 12 wide in 100 starts at 88, not 95.
        if (fill_mode_ == FillMode::RIGHT_TO_LEFT) part.position.x = box.end().x - part.size.x;
        if (fill_mode_ == FillMode::BOTTOM_TO_TOP) part.position.y = box.end().y - part.size.y;
        fill->draw(draw, part);
    }
    Gui* g = gui();
    if (!g || !show_percentage_) return;
    // Rounded down, so 99.9 percent still reads 99%.
    block_.set_text(std::to_string(static_cast<int>(std::floor(get_as_ratio() * 100))) + "%");
    block_.set_font(get_theme_font(), get_theme_font_size());
    Vector2 text = block_.size(g->fonts());
    Vector2 at{std::round((box.size.x - text.x) / 2), std::round((box.size.y - text.y) / 2)};
    block_.draw(draw, g->fonts(), at, get_theme_color("font_color"), colors::BLACK);
}

}  // namespace engine
