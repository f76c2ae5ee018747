#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/box_container.h"
#include "game/singletons/rewards/reward_entry.h"

namespace engine {
class Button;
class GridContainer;
class TextureRect;
}  // namespace engine

namespace game {

class RewardItem;

// The reveal of a chest's or the lottery's rewards, every one already granted: the box, then the
// rewards one at a time, REVEAL_GAP seconds apart. Skip (shown for several rewards) ends the
// reveal and the view at once; Close shows once the reveal has ended. Nothing is granted here, so
// closing or skipping loses nothing.
class PanelChestRewardAnim : public engine::VBoxContainer {
public:
    static constexpr const char* ICON_CHEST_GOLD = "res://ui/panels/zone_crate_1.svg";
    static constexpr const char* ICON_CHEST_DIAMOND = "res://ui/panels/zone_crate_4.svg";
    static constexpr double BOX_SECONDS = 0.4;
    static constexpr double REVEAL_GAP = 0.2;
    static constexpr int COLUMNS = 5;

    PanelChestRewardAnim();

    // Starts the reveal of `rewards` afresh, the diamond box when `diamond_luck`.
    void open(const RewardEntries& rewards, bool diamond_luck);
    bool new_character_unlocked() const { return new_character_unlocked_; }
    bool is_revealing() const { return revealing_; }
    const std::vector<RewardItem*>& cells() const { return cells_; }
    engine::Button* close_button() const { return close_; }
    engine::Button* skip_button() const { return skip_; }

    // The reveal has ended (also by Skip).
    engine::Signal<> anim_complete;
    // Close or Skip was pressed.
    engine::Signal<> panel_close_event;

private:
    engine::Task<> reveal(uint64_t generation);
    void end_reveal();
    void on_skip();

    engine::TextureRect* box_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Button* skip_ = nullptr;
    std::vector<RewardItem*> cells_;
    bool new_character_unlocked_ = false;
    bool revealing_ = false;
    uint64_t generation_ = 0;  // a new open stops the reveal before it
};

}  // namespace game
