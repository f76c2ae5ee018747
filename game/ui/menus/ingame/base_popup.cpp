/*
 * Places a popup beside a control through a request served once: `_process` picks up
 * `element_from`, moves the popup and clears the handle, so the popup does not follow the control
 * afterwards. The side is chosen separately for each axis from the control's position.
 */
#include "game/ui/menus/ingame/base_popup.h"

#include "engine/ui/panel_container.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"

namespace game {

BasePopup::BasePopup(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Keeps `_process` running, and with it the placing, while the tree is paused.
    set_process_mode(engine::ProcessMode::ALWAYS);
    panel_ = add_new<engine::PanelContainer>("Panel");
    panel_->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 24));
    panel_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void BasePopup::_ready() { set_process(true); }

engine::Vector2 BasePopup::screen_size() const {
    const Utils* utils = service<Utils>(*this);
    return utils ? engine::Vector2(utils->project_width, utils->project_height)
                 : engine::Vector2(1080, 1920);
}

engine::Vector2 BasePopup::get_pos_from(const engine::Control& new_element) const {
    const engine::Vector2 screen = screen_size();
    const engine::Rect2 from = new_element.get_global_rect();
    const engine::Vector2 size = panel_->get_size();
    // On a screen 1080 wide, a control at x 700 is past 540, so a panel 300 wide goes to its left
    // at 400; a control at x 100 and 160 wide gets the panel to its right at 260.
    const double x =
        from.position.x > screen.x / 2 ? from.position.x - size.x : from.position.x + from.size.x;
    const double y =
        from.position.y > screen.y / 2 ? from.position.y - size.y - DIST : from.position.y;
    return {x, y};
}

void BasePopup::_process(double /*delta*/) {
    engine::Control* from = element_from.get();
    if (!from) return;
    set_global_position(get_pos_from(*from));
    element_from.reset();
}

}  // namespace game
