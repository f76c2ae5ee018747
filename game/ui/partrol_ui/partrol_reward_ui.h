#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class PanelContainer;
}  // namespace engine

namespace game {

class RewardItem;

// The patrol reward popup "partrol_reward_ui": what a collection or a quick patrol paid (already
// granted and saved), {"diamond", "gold", "exper", "pieces": [[character id, count], ...]},
// revealed one reward after another; a second message while it shows adds its rewards. A tap
// anywhere closes it and flies the crystals, gold and experience to the top bar.
class PartrolRewardUi : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = "partrol_reward_ui";
    static constexpr double FIRST_REVEAL_DELAY = 0.277;

    PartrolRewardUi();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;
    void close_popup();

    const std::vector<RewardItem*>& items() const { return items_; }

protected:
    // A popup of the same kind under another name and title.
    PartrolRewardUi(const char* name, const char* title_key);
    void _ready() override;

private:
    RewardItem* add_item(int64_t reward_id, int64_t amount, int64_t role_quality);
    engine::Task<> reveal(std::vector<RewardItem*> items);

    int64_t diamond_ = 0;
    int64_t gold_ = 0;
    int64_t exper_ = 0;
    bool closed_ = false;
    engine::PanelContainer* board_ = nullptr;
    engine::Button* close_area_ = nullptr;
    std::vector<RewardItem*> items_;
};

}  // namespace game
