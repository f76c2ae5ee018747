/*
 * Shows reward cells in a small bubble above a given point, over a full-screen button that closes
 * it. `open` first adds the cells and then calls `place`, because the bubble's size, and so its
 * position, depends on its content.
 */
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

PanelPreviewReward::PanelPreviewReward() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // Under the bubble: a tap anywhere closes it.
    close_ = add_new<engine::Button>("CloseButton");
    close_->set_flat(true);
    close_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    close_->pressed.connect(this, &PanelPreviewReward::close);
    bubble_ = add_new<engine::PanelContainer>("Bubble");
    bubble_->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 24));
    // The bubble and its row let the mouse through, so a tap on them reaches the close button
    // underneath.
    bubble_->set_mouse_filter(engine::MouseFilter::IGNORE);
    row_ = bubble_->add_new<engine::HBoxContainer>("Row");
    row_->add_theme_constant_override("separation", 16);
    row_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void PanelPreviewReward::open(const engine::Dictionary& msg) {
    const std::vector<RewardItem*> added =
        reward_cells::add_cells(*row_, reward_cells::rows_of(msg), true, true);
    cells_.insert(cells_.end(), added.begin(), added.end());
    // A position that is missing, is no array or has other than two entries leaves the default
    // point in use; the bubble is shown all the same.
    engine::Vector2 point;
    if (const engine::Variant pos = msg.get("rect_global_pos"); pos.is_array()) {
        const engine::Array& xy = pos.as_array();
        if (xy.size() == 2) point = {xy[0].to_real(), xy[1].to_real()};
    }
    place(point);
}

void PanelPreviewReward::place(engine::Vector2 point) {
    // The bubble takes its new minimum size at once, so the position below is worked out from the
    // cells just added.
    bubble_->set_size(bubble_->get_combined_minimum_size());
    const engine::Vector2 size = bubble_->get_size();
    // After an earlier message the bubble is still shrunk; the scale goes back to 1 so that the
    // position is set for the full-size box.
    bubble_->set_scale({1, 1});
    // For the point (500, 800) and a size of 200 by 100 the top left corner goes to (400, 700).
    // The shrinking below is about the centre, so the visible bottom edge then lies at 780.
    bubble_->set_global_position(point - engine::Vector2{size.x / 2, size.y});
    bubble_->set_pivot_offset(size / 2.0);
    bubble_->set_scale({BUBBLE_SCALE, BUBBLE_SCALE});
}

void PanelPreviewReward::close() {
    if (auto* ui = service<UI>(*this)) ui->close(get_name());
}

engine::BaseButton* PanelPreviewReward::close_control() const { return close_; }

}  // namespace game
