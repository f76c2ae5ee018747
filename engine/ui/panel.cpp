/*
 * Draws the theme's "panel" style box over the control's whole size, or nothing without one.
 */
#include "engine/ui/panel.h"

#include "engine/ui/style_box.h"

namespace engine {

Panel::Panel(std::string name) : Control(std::move(name)) { set_theme_types({"Panel"}); }

void Panel::_draw(DrawList& draw) {
    if (auto style = get_theme_stylebox("panel")) style->draw(draw, {{}, get_size()});
}

}  // namespace engine
