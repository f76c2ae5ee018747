/*
 * Fits a label's text to its width by changing the font size, in one of two ways chosen by
 * autowrap. Entering the tree records the width and font size that both work from, and until then
 * neither does anything. Without autowrap a resize scales the font by the ratio of widths; with
 * it, words are measured one by one. Both raise `isResize` around their own changes, so that the
 * signals these cause do not start another pass.
 */
#include "game/assets/ui_widget/label_auto_size.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/io/log.h"
#include "engine/text/text_block.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace game {

LabelAutoSize::LabelAutoSize(std::string name, std::string text)
    : engine::Label(std::move(name), std::move(text)) {}

void LabelAutoSize::_ready() {
    width_ = get_size().x;
    font_defalut_size = get_theme_font_size();
    is_ready = true;
    resized.connect(this, &LabelAutoSize::_on_Dec_resized);
    // A new text (or its translation) asks for a new minimum size: time to fit it again.
    minimum_size_changed.connect(this, &LabelAutoSize::fit_words);
    fit_words();
}

void LabelAutoSize::_on_Dec_resized() {
    if (has_autowrap()) {
        fit_words();
        return;
    }
    // The last test also keeps the division below from dividing by zero.
    if (isResize || !is_ready || width_ <= 0 || get_size().x <= 0) return;
    isResize = true;
    // Works from the remembered size, so repeated resizes do not compound: size 30 at width 200,
    // stretched to 300, gives 20.
    const int size = static_cast<int>(font_defalut_size * width_ / get_size().x);
    add_theme_font_size_override("font_size", size);
    set_size({width_, get_size().y});
    engine_of(*this).log().debug("_on_Dec_resized " + get_name());
    isResize = false;
}

// Without a Gui nothing can be measured, and the 0 returned makes every text seem to fit.
double LabelAutoSize::widest_word(const std::string& text, int size) const {
    engine::Gui* g = gui();
    if (!g) return 0;
    engine::TextBlock probe;
    probe.set_font(get_theme_font(), size);
    double widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // Blanks in a row give empty words, which are skipped.
        if (end > start) {
            probe.set_text(std::string_view(text).substr(start, end - start));
            widest = std::max(widest, probe.measure(g->fonts(), 0).x);
        }
        start = end + 1;
    }
    return widest;
}

void LabelAutoSize::fit_words() {
    if (!has_autowrap() || !is_ready || isResize || font_defalut_size <= 0) return;
    auto style = get_theme_stylebox("normal");
    // The style's margins are not available to the text.
    const double width = style ? style->get_content_rect({{}, get_size()}).size.x : get_size().x;
    if (width <= 0) return;
    const std::string shown = get_displayed_text();
    // Starting from the remembered size lets the font grow back when a shorter text arrives.
    int size = font_defalut_size;
    const double widest = widest_word(shown, size);
    // For size 40, a widest word of 300 and a width of 200, the search starts at 26. It stops at
    // MIN_FONT_SIZE even if the word is still too wide.
    if (widest > width) {
        // Glyph widths grow almost in proportion to the size: start there, then step down.
        size = std::max(MIN_FONT_SIZE, static_cast<int>(std::floor(size * width / widest)));
        while (size > MIN_FONT_SIZE && widest_word(shown, size) > width) --size;
    }
    if (size == get_theme_font_size()) return;
    isResize = true;
    add_theme_font_size_override("font_size", size);
    isResize = false;
}

}  // namespace game
