/*
 * Parses marked-up text into spans and lays them out in a text block on demand. New text, locale
 * or theme marks the spans dirty, and refresh() parses them again once the label is in the tree.
 * It also reapplies font, widths and spacing, so the getters and _draw() call it before reading
 * the block. Layout needs the fonts of the Gui, so without one the counts and the content height
 * are 0.
 */
#include "engine/ui/rich_text_label.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/render/textures.h"
#include "engine/text/rich_text.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace engine {

RichTextLabel::RichTextLabel(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    set_theme_types({"RichTextLabel"});
    set_mouse_filter(MouseFilter::IGNORE);
    set_watches_translation(true);
}

void RichTextLabel::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    spans_dirty_ = true;
    update_minimum_size();
    queue_redraw();
}

void RichTextLabel::set_fit_content_height(bool fit) {
    fit_content_height_ = fit;
    update_minimum_size();
}

void RichTextLabel::set_visible_characters(int count) {
    if (count == visible_characters_) return;
    visible_characters_ = count;
    // A redraw is enough: the limit is applied while drawing and leaves the layout and minimum
    // size alone.
    queue_redraw();
}

Rect2 RichTextLabel::content_rect() const {
    auto style = get_theme_stylebox("normal");
    return style ? style->get_content_rect({{}, get_size()}) : Rect2({}, get_size());
}

void RichTextLabel::refresh() const {
    // Outside the tree the flag stays set, so parsing waits until the label has joined it.
    if (spans_dirty_ && is_inside_tree()) {
        spans_dirty_ = false;
        std::vector<TextSpan> spans = parse_rich_text(tr(text_), get_theme_color("default_color"));
        for (TextSpan& span : spans) {
            if (span.image_path.empty()) continue;
            span.image = require<Textures>().load(span.image_path);
            Vector2 own = span.image->size();
            Vector2& size = span.image_size;
            // A missing side follows the picture's proportions: a 64 by 32 picture given a width
            // of 16 gets a height of 16 * 32 / 64 = 8. With neither side given, both stay unset.
            if (size.x > 0 && size.y <= 0 && own.x > 0) size.y = size.x * own.y / own.x;
            if (size.y > 0 && size.x <= 0 && own.y > 0) size.x = size.y * own.x / own.y;
        }
        block_.set_spans(std::move(spans));
    }
    const Rect2 content = content_rect();
    block_.set_font(get_theme_font(), get_theme_font_size());
    // The wrap width stays at 1 or more even when the label has no width yet; the box width is
    // passed on as it is.
    block_.set_wrap_width(std::max(content.size.x, 1.0));
    block_.set_box_width(content.size.x);
    block_.set_line_spacing(get_theme_constant("line_separation"));
    block_.set_outline(static_cast<int>(get_theme_constant("outline_size")));
}

const std::vector<TextSpan>& RichTextLabel::get_spans() const {
    refresh();
    return block_.spans();
}

int RichTextLabel::get_total_character_count() const {
    Gui* g = gui();
    if (!g) return 0;
    refresh();
    return static_cast<int>(block_.layout(g->fonts()).char_count());
}

int RichTextLabel::get_line_count() const {
    Gui* g = gui();
    if (!g) return 0;
    refresh();
    return static_cast<int>(block_.layout(g->fonts()).lines().size());
}

double RichTextLabel::get_content_height() const {
    Gui* g = gui();
    if (!g) return 0;
    refresh();
    return block_.size(g->fonts()).y;
}

Vector2 RichTextLabel::_get_minimum_size() const {
    auto style = get_theme_stylebox("normal");
    Vector2 frame = style ? style->get_minimum_size() : Vector2{};
    // Adds the height alone, since the text wraps to whatever width the label gets.
    if (fit_content_height_) frame.y += get_content_height();
    return frame;
}

void RichTextLabel::_size_changed() {
    if (!fit_content_height_) return;
    Gui* g = gui();
    if (!g) return;
    // Read before refresh() applies the new width, so this is the height at the old one. The
    // minimum size is asked for again only if rewrapping changed the height, say from 40 to 60,
    // which lets repeated resizing settle.
    double before = block_.size(g->fonts()).y;
    refresh();
    if (block_.size(g->fonts()).y != before) update_minimum_size();
}

void RichTextLabel::_translation_changed() {
    spans_dirty_ = true;
    update_minimum_size();
    queue_redraw();
}

void RichTextLabel::_theme_changed() {
    // "default_color" was handed to the parser, so a new theme needs a new parse. The flag is set
    // first, so that whatever the base call sets off already finds it.
    spans_dirty_ = true;
    Control::_theme_changed();
}

void RichTextLabel::_draw(DrawList& draw) {
    if (auto style = get_theme_stylebox("normal")) style->draw(draw, {{}, get_size()});
    Gui* g = gui();
    if (!g) return;
    refresh();
    const Rect2 content = content_rect();
    // The position is rounded to whole pixels. White is passed as the text colour because the
    // spans were parsed with "default_color" already.
    block_.draw(draw, g->fonts(), {std::round(content.position.x), std::round(content.position.y)},
                colors::WHITE, get_theme_color("font_outline_color"), visible_characters_);
}

}  // namespace engine
