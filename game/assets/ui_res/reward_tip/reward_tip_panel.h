#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/rewards/reward_entry.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class GridContainer;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class PanelClose;
class RewardItem;

// A board that shows rewards already granted as a grid of cells popping in one by one. The two
// tips derive from it and decide what their buttons and closing do. A second message adds its
// rows to those shown.
class RewardTipPanel : public engine::Control, public MessagePanel {
public:
    static constexpr double BOARD_WIDTH = 900;
    static constexpr int COLUMNS = 4;
    static constexpr double FIRST_POP_DELAY = 0.277;

    explicit RewardTipPanel(const char* name);

    void open(const engine::Dictionary& msg) override;

    const RewardEntries& rows() const { return rows_; }
    const std::vector<RewardItem*>& cells() const { return cells_; }
    PanelClose* close_widget() const { return close_; }
    engine::VBoxContainer* column() const { return column_; }

    // The tip has been dealt with.
    engine::Signal<> panel_reward_tip;
    // The panel left the tree.
    engine::Signal<> panel_close;

protected:
    void _ready() override;
    void _exit_tree() override;
    // The rows whose fly-ins are the tip's to play as it closes: those the claim that opened it
    // granted ("send_reward") with "play_anim" on.
    const RewardEntries& fly_rows() const { return fly_rows_; }
    virtual void on_close_requested() = 0;

private:
    engine::Task<> pop_cells(std::vector<RewardItem*> cells);

    engine::PanelContainer* board_ = nullptr;
    engine::VBoxContainer* column_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    PanelClose* close_ = nullptr;
    RewardEntries rows_;
    std::vector<RewardItem*> cells_;
    RewardEntries fly_rows_;
};

}  // namespace game
