/*
 * Declares a control that stores a single colour and paints its area with it, leaving size and
 * placement to Control.
 */
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

// A rectangle of one colour.
class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = "ColorRect", const Color& color = colors::WHITE);

    const Color& get_color() const { return color_; }
    void set_color(const Color& color);

protected:
    void _draw(DrawList& draw) override;

private:
    Color color_;
};

}  // namespace engine
