/*
 * Wraps one description in a framed board and passes resources down to it and its hover signals
 * up. The caller gives up ownership of the description, which then lives under the board.
 */
#include "game/ui/menus/ingame/item_panel_ui.h"

#include "engine/ui/style_box.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/ingame/item_description.h"

namespace game {

ItemPanelUI::ItemPanelUI(std::unique_ptr<ItemDescription> description, std::string name)
    : engine::PanelContainer(std::move(name)) {
    set_custom_minimum_size({WIDTH, 0});
    auto frame = std::make_shared<engine::StyleBoxFlat>();
    frame->set_bg_color(panel_look::OUTLINE);
    frame->set_corner_radius(24);
    // The margin leaves a visible rim of 8 on each side: at the minimum width of 640 the board is
    // 640 - 16 = 624 wide.
    frame->set_content_margin_all(8);
    add_theme_stylebox_override("panel", frame);
    board_ = add_new<engine::PanelContainer>("Board");
    board_->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 28));
    description->set_name("ItemDescription");
    description_ = board_->add_child(std::move(description));
    description_->mouse_hovered_category.connect(this, [this] { mouse_hovered_category.emit(); });
    description_->mouse_exited_category.connect(this, [this] { mouse_exited_category.emit(); });
}

void ItemPanelUI::set_data(std::shared_ptr<ItemParentData> p_item_data,
                           bool /*panel_bg_can_change*/) {
    // Copied first, because the next line moves the pointer away.
    item_data = p_item_data;
    description_->set_item(std::move(p_item_data));
}

}  // namespace game
