#pragma once

#include <memory>
#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/base_button.h"

namespace engine {

class Texture;

// A button with a text and an optional icon before it, on a style box per state (theme
// "normal", "hover", "pressed", "hover_pressed", "disabled", and "focus" drawn over them while
// it has the focus), the text in "font_color", "font_color_hover", "font_color_pressed",
// "font_color_focus" or "font_color_disabled", "h_separation" between icon and text. A flat
// button draws no box. A text that is a translation key shows its translation.
class Button : public BaseButton {
public:
    explicit Button(std::string name = "Button", std::string text = "");

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    const std::shared_ptr<Texture>& get_icon() const { return icon_; }
    void set_icon(std::shared_ptr<Texture> icon);
    bool is_flat() const { return flat_; }
    void set_flat(bool flat);
    HAlign get_text_align() const { return align_; }
    void set_text_align(HAlign align);
    bool is_clipping_text() const { return clip_text_; }
    void set_clip_text(bool clip);

    // The style box and font colour of the present state.
    std::shared_ptr<StyleBox> get_current_style() const;
    Color get_current_font_color() const;

    bool get_clip_rect(Rect2& rect) const override;

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;
    void _translation_changed() override;

    // Room kept at the left and the right of the content (a check box, an option list's
    // arrow), inside the style box's margins.
    virtual double reserved_left() const { return 0; }
    virtual double reserved_right() const { return 0; }
    // Where the content goes: inside the style box, without the reserved room.
    Rect2 content_rect() const;

private:
    std::string text_;
    std::shared_ptr<Texture> icon_;
    bool flat_ = false;
    bool clip_text_ = false;
    HAlign align_ = HAlign::CENTER;
    mutable TextBlock block_;
};

}  // namespace engine
