#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class HBoxContainer;
class PanelContainer;
}  // namespace engine

namespace game {

class RewardItem;

// "PanelPreviewReward": a small bubble that shows what a sign-in day, a task or a chest holds,
// its bottom centre at the point it is opened for ("rect_global_pos"), shrunk to 0.6. A tap
// anywhere closes it; a second message adds its rows to those shown. It grants nothing.
class PanelPreviewReward : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::PREVIEW_REWARD;
    static constexpr double BUBBLE_SCALE = 0.6;

    PanelPreviewReward();

    void open(const engine::Dictionary& msg) override;
    void close();

    engine::PanelContainer* bubble() const { return bubble_; }
    const std::vector<RewardItem*>& cells() const { return cells_; }
    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;

private:
    void place(engine::Vector2 point);

    engine::Button* close_ = nullptr;
    engine::PanelContainer* bubble_ = nullptr;
    engine::HBoxContainer* row_ = nullptr;
    std::vector<RewardItem*> cells_;
};

}  // namespace game
