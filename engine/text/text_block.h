#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/text_layout.h"

namespace engine {

class DrawList;
class Font;
class Fonts;
class Texture;

// Text ready to draw: laid out (TextLayout) and drawn letter by letter from the glyph atlas of
// the Fonts service, where each letter is rasterised once for all texts (and its ring once for
// each outline width), tinted in its span's colour and cut short by a visible-character count.
// A new or changed text therefore costs its layout only, and the layout is made again only when
// something it depends on changes. Owned by the control that shows the text.
class TextBlock {
public:
    void set_spans(std::vector<TextSpan> spans);
    // One white span.
    void set_text(std::string_view text, HAlign align = HAlign::LEFT);
    void set_font(std::shared_ptr<Font> font, int size);
    // Not positive: lines break only at "\n".
    void set_wrap_width(double width);
    // The width lines are aligned in; not positive: the widest line.
    void set_box_width(double width);
    void set_line_spacing(double spacing);
    void set_outline(int size);

    const std::vector<TextSpan>& spans() const { return spans_; }
    const TextLayout& layout(Fonts& fonts);
    Vector2 size(Fonts& fonts) { return layout(fonts).size(); }
    // The size of the same text wrapped at `wrap_width`, leaving this block as it is.
    Vector2 measure(Fonts& fonts, double wrap_width) const;

    // Records the text with its layout's top-left corner at `origin`: first the outline in
    // `outline_color` (when the outline size is above 0), then the letters in each span's
    // colour, both times `modulate`, and the pictures; only the first `visible` characters
    // when `visible` is not negative.
    void draw(DrawList& draw, Fonts& fonts, Vector2 origin, const Color& modulate,
              const Color& outline_color, int visible = -1);

private:
    std::vector<TextSpan> spans_;
    std::shared_ptr<Font> font_;
    int size_ = 0;
    double wrap_width_ = 0;
    double box_width_ = 0;
    double line_spacing_ = 0;
    int outline_ = 0;
    TextLayout layout_;
    bool layout_dirty_ = true;
};

}  // namespace engine
