/*
 * Builds the board common to the reward tips and reveals its cells one at a time. `open` collects
 * the rows, picks those whose fly-ins are due, adds hidden cells and starts `pop_cells` to show
 * them. What closing means is left to the derived class through `on_close_requested`, which the
 * close widget triggers.
 */
#include "game/assets/ui_res/reward_tip/reward_tip_panel.h"

#include <string>

#include "engine/core/waits.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"

namespace game {

RewardTipPanel::RewardTipPanel(const char* name) : engine::Control(name) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    board_ = parts.board;
    column_ = parts.column;
    auto* header = column_->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("REWARD_TIP_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    grid_ = column_->add_new<engine::GridContainer>("Grid");
    grid_->set_columns(COLUMNS);
    grid_->add_theme_constant_override("h_separation", 24);
    grid_->add_theme_constant_override("v_separation", 24);
    grid_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
}

void RewardTipPanel::_ready() {
    // The call is virtual, so the widget runs the derived tip's own way of closing.
    close_->close_event.connect(this, [this](const std::string&) { on_close_requested(); });
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

// Emitted however the panel leaves the tree, whereas `panel_reward_tip` is left to the derived
// classes.
void RewardTipPanel::_exit_tree() { panel_close.emit(); }

void RewardTipPanel::open(const engine::Dictionary& msg) {
    const RewardEntries added = reward_cells::rows_of(msg);
    rows_.insert(rows_.end(), added.begin(), added.end());
    // Both flags count as true when missing. If either is false the rows are still shown, but they
    // stay out of the fly-ins.
    if (msg.get("send_reward", true).to_bool() && msg.get("play_anim", true).to_bool())
        fly_rows_.insert(fly_rows_.end(), added.begin(), added.end());
    std::vector<RewardItem*> cells = reward_cells::add_cells(*grid_, added, false, false);
    // Only the content is hidden; the cell itself stays visible and keeps its place in the grid,
    // so nothing shifts as the rewards appear.
    for (RewardItem* cell : cells) cell->root()->hide();
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    // The list is moved away here, so it must already have been copied into `cells_`.
    start(pop_cells(std::move(cells)));
}

// The list is taken by value because the coroutine outlives the call to `open`; a reference to
// that local list would dangle after the first wait. Each message starts its own run over its own
// cells.
engine::Task<> RewardTipPanel::pop_cells(std::vector<RewardItem*> cells) {
    co_await engine::wait_seconds(this, FIRST_POP_DELAY);
    for (RewardItem* cell : cells) {
        cell->root()->show();
        cell->show_animation();
        // Each cell waits for the one before to finish its pop: the first appears at 0.277 s, the
        // second at 0.554 s and the third at 0.831 s.
        co_await engine::wait_seconds(this, RewardItem::POP_SECONDS);
    }
}

}  // namespace game
