/*
 * Holds one wrapped text on a board that stays hidden until display places it under a control and
 * shows it.
 */
#include "game/ui/hud/info_popup.h"

#include <algorithm>
#include <string>

#include "engine/ui/label.h"
#include "game/singletons/panel_look.h"

namespace game {

InfoPopup::InfoPopup() : engine::PanelContainer("InfoPopup") {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 20));
    set_custom_minimum_size({WIDTH, 0});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = add_new<engine::Label>("Text");
    label_->add_theme_font_size_override("font_size", text_size::HINT);
    label_->add_theme_color_override("font_color", panel_look::TEXT);
    label_->set_autowrap(true);
    hide();
}

void InfoPopup::display(const engine::Control* from, std::string_view key) {
    label_->set_text(std::string(key));
    if (from) {
        // A control at (-40, 100) and 72 high gives (-40, 188), which is then moved to (0, 188).
        // Without a control the popup keeps its last place.
        const engine::Vector2 below =
            from->get_global_position() + engine::Vector2{0, from->get_size().y + GAP};
        set_global_position({std::max(0.0, below.x), below.y});
    }
    show();
}

}  // namespace game
