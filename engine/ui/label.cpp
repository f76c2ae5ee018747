/*
 * Shows a block of text that can be wrapped, clipped or partly revealed. The label holds the
 * settings, while block_ does the layout, measuring and drawing; refresh() copies the translated
 * text, font, widths and theme values into it and so has to run before block_ can give current
 * results. Without a Gui there are no fonts, and the measuring methods fall back to zero or the
 * bare frame.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace engine {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    set_theme_types({"Label"});
    // Gui::control_at() passes over controls with this filter, so a label does not keep the
    // pointer from what lies under it.
    set_mouse_filter(MouseFilter::IGNORE);
    set_watches_translation(true);
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    update_minimum_size();
    queue_redraw();
}

void Label::set_align(HAlign align) {
    align_ = align;
    queue_redraw();
}

void Label::set_valign(VAlign valign) {
    valign_ = valign;
    queue_redraw();
}

void Label::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    update_minimum_size();
    queue_redraw();
}

void Label::set_clip_text(bool clip) {
    clip_text_ = clip;
    update_minimum_size();
    queue_redraw();
}

void Label::set_visible_characters(int count) {
    if (count == visible_characters_) return;
    visible_characters_ = count;
    queue_redraw();
}

int Label::get_total_character_count() const {
    Gui* g = gui();
    if (!g) return 0;
    // Brings in the translated text, so the count is that of the shown language and not of text_.
    refresh();
    return static_cast<int>(block_.layout(g->fonts()).char_count());
}

int Label::get_line_count() const {
    Gui* g = gui();
    if (!g) return 0;
    refresh();
    return static_cast<int>(block_.layout(g->fonts()).lines().size());
}

double Label::get_percent_visible() const {
    int total = get_total_character_count();
    // A negative count means no limit. An empty text also counts as fully shown, which avoids
    // dividing by zero.
    if (visible_characters_ < 0 || total == 0) return 1.0;
    return std::min(1.0, static_cast<double>(visible_characters_) / total);
}

void Label::set_percent_visible(double percent) {
    // From 1 up the limit is lifted, so text that grows later still shows whole. Below that the
    // count is cut to a whole number: 0.5 of 7 characters shows 3.
    set_visible_characters(
        percent >= 1.0 ? -1
                       : static_cast<int>(std::max(percent, 0.0) * get_total_character_count()));
}

Rect2 Label::content_rect() const {
    auto style = get_theme_stylebox("normal");
    return style ? style->get_content_rect({{}, get_size()}) : Rect2({}, get_size());
}

void Label::refresh() const {
    const Rect2 content = content_rect();
    block_.set_text(tr(text_), align_);
    block_.set_font(get_theme_font(), get_theme_font_size());
    // 0 stands for no wrapping, so a wrapped label without any width yet passes at least 1.
    block_.set_wrap_width(autowrap_ ? std::max(content.size.x, 1.0) : 0);
    block_.set_box_width(content.size.x);
    block_.set_line_spacing(get_theme_constant("line_spacing"));
    block_.set_outline(static_cast<int>(get_theme_constant("outline_size")));
}

Vector2 Label::measure_text(double width) const {
    Gui* g = gui();
    if (!g) return {};
    refresh();
    return block_.measure(g->fonts(), width);
}

Vector2 Label::_get_minimum_size() const {
    auto style = get_theme_stylebox("normal");
    Vector2 frame = style ? style->get_minimum_size() : Vector2{};
    Gui* g = gui();
    if (!g) return frame;
    refresh();
    Vector2 text = block_.size(g->fonts());
    // Wrapped or clipped text can do with less width, so it asks for none beyond the frame; its
    // height still counts.
    if (autowrap_ || clip_text_) text.x = 0;
    return frame + text;
}

void Label::_size_changed() {
    if (!autowrap_) return;
    // A wrapped text grows or shrinks in height with the width it has.
    Gui* g = gui();
    if (!g) return;
    // Measured before refresh(), while block_ still has the earlier wrap width. Reporting only a
    // changed height keeps a resize from asking for a new layout without need.
    double before = block_.size(g->fonts()).y;
    refresh();
    if (block_.size(g->fonts()).y != before) update_minimum_size();
}

void Label::_translation_changed() {
    update_minimum_size();
    queue_redraw();
}

bool Label::get_clip_rect(Rect2& rect) const {
    if (!clip_text_) return Control::get_clip_rect(rect);
    // Clips to the whole control, frame included, and not just to the content rectangle.
    rect = {{}, get_size()};
    return true;
}

void Label::_draw(DrawList& draw) {
    if (auto style = get_theme_stylebox("normal")) style->draw(draw, {{}, get_size()});
    Gui* g = gui();
    if (!g) return;
    refresh();
    const Rect2 content = content_rect();
    const Vector2 size = block_.size(g->fonts());
    double y = content.position.y;
    // Rounded down to whole pixels: text 20 high in a height of 25 starts at 2. Text taller than
    // the content gets a negative offset and sticks out above and below.
    if (valign_ == VAlign::CENTER) y += std::floor((content.size.y - size.y) / 2);
    if (valign_ == VAlign::BOTTOM) y += content.size.y - size.y;
    block_.draw(draw, g->fonts(), {std::round(content.position.x), std::round(y)},
                get_theme_color("font_color"), get_theme_color("font_outline_color"),
                visible_characters_);
}

}  // namespace engine
