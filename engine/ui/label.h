#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/control.h"

namespace engine {

enum class VAlign : uint8_t { TOP, CENTER, BOTTOM };

// A text in one font (theme "font", "font_size"), colour ("font_color") and, when
// "outline_size" is above 0, outline ("font_outline_color"), inside its "normal" style box.
// Lines break at "\n", and with autowrap also to fit the width; "line_spacing" is added between
// lines. The minimum size is the text's (its height alone with autowrap, and its width counts
// for nothing while clipping). A text that is a translation key shows its translation and
// follows the locale.
class Label : public Control {
public:
    explicit Label(std::string name = "Label", std::string text = "");

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    // The text as shown: translated.
    std::string get_displayed_text() const { return tr(text_); }

    HAlign get_align() const { return align_; }
    void set_align(HAlign align);
    VAlign get_valign() const { return valign_; }
    void set_valign(VAlign valign);
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);
    bool is_clipping_text() const { return clip_text_; }
    void set_clip_text(bool clip);

    // How many characters are drawn (-1: all), for text that types itself out.
    int get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(int count);
    double get_percent_visible() const;
    void set_percent_visible(double percent);
    int get_total_character_count() const;
    int get_line_count() const;

    // The size of the text laid out for `width` (wrapped when positive), as the label's font
    // and size draw it; zero outside the tree.
    Vector2 measure_text(double width = 0) const;

    bool get_clip_rect(Rect2& rect) const override;

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;
    void _size_changed() override;
    void _translation_changed() override;

private:
    Rect2 content_rect() const;
    // Brings the text block in line with the label's text, theme and size.
    void refresh() const;

    std::string text_;
    HAlign align_ = HAlign::LEFT;
    VAlign valign_ = VAlign::TOP;
    bool autowrap_ = false;
    bool clip_text_ = false;
    int visible_characters_ = -1;
    mutable TextBlock block_;
};

}  // namespace engine
