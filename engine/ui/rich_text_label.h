#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/control.h"

namespace engine {

// Text with markup (see parse_rich_text): colours, pictures and aligned lines, wrapped to the
// label's width, in the theme's "font" and "font_size", "default_color" where no colour is
// given, with "line_separation" between lines, inside the "normal" style box. With
// `fit_content_height` the minimum height is the text's. A text that is a translation key
// shows its translation and follows the locale.
class RichTextLabel : public Control {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel", std::string text = "");

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    bool is_fit_content_height() const { return fit_content_height_; }
    void set_fit_content_height(bool fit);

    int get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(int count);
    int get_total_character_count() const;
    int get_line_count() const;
    double get_content_height() const;
    // The spans the text was parsed into, pictures loaded.
    const std::vector<TextSpan>& get_spans() const;

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;
    void _size_changed() override;
    void _translation_changed() override;
    void _theme_changed() override;

private:
    Rect2 content_rect() const;
    void refresh() const;

    std::string text_;
    bool fit_content_height_ = false;
    int visible_characters_ = -1;
    mutable bool spans_dirty_ = true;
    mutable TextBlock block_;
};

}  // namespace engine
