#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/range.h"

namespace engine {

// Which way a bar fills as its value grows.
enum class FillMode : uint8_t { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

// The part of `rect` a bar filling `mode` shows at `ratio` (0 to 1).
Rect2 filled_part(const Rect2& rect, FillMode mode, double ratio);

// A bar drawn with style boxes: the theme's "background", and "fill" over the part the value
// reaches; optionally the percentage over it, in "font_color".
class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = "ProgressBar");

    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode);
    bool is_percentage_shown() const { return show_percentage_; }
    void set_show_percentage(bool show);

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;

private:
    FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
    bool show_percentage_ = false;
    mutable TextBlock block_;
};

}  // namespace engine
