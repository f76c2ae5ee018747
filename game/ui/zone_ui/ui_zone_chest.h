#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class HBoxContainer;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class ChestItem;
class ItemScroll;
class MyMenuButton;
class PanelClose;
struct Gamezone_reward;

// The zone-crate panel "ui_zone_chest": every zone's crates as cards of a swipe carousel, and
// below it always the first crate not yet claimed: what it holds, and Claim while it is
// unlocked (else what opens it). A claim is granted and saved at once (the reward tip only
// shows it), counts "CHEST_OPEN" for the challenges, daily tasks and seven-day event, and moves
// the carousel one card on; a crate is never claimed twice.
class UiZoneChest : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = "ui_zone_chest";
    static constexpr const char* SUB_DIR = "/ui_zone/";

    UiZoneChest();

    engine::BaseButton* close_control() const override;
    void on_claim_pressed();

    ItemScroll* carousel() const { return carousel_; }
    const std::vector<ChestItem*>& cards() const { return cards_; }
    const std::string& current_zone_id() const { return current_zone_id_; }
    int64_t current_reward_index() const { return current_reward_index_; }
    int64_t current_reward_status() const { return current_reward_status_; }
    bool is_moving() const { return moving_; }
    engine::Label* top_text() const { return top_text_; }
    engine::Label* bottom_text() const { return bottom_text_; }
    engine::HBoxContainer* rewards_row() const { return rewards_; }
    MyMenuButton* claim_button() const { return claim_; }

protected:
    void _ready() override;

private:
    // Shows the first crate not yet claimed, centring its card when `reselect`.
    void show_first_pending(bool reselect);
    void show_chest(const Gamezone_reward& chest, bool last, int64_t zone_id);
    void mark_claimed_cards();
    engine::Task<> pop_in();

    std::string current_zone_id_;
    int64_t current_reward_index_ = 0;
    int64_t current_reward_status_ = 0;
    bool moving_ = false;
    engine::PanelContainer* board_ = nullptr;
    ItemScroll* carousel_ = nullptr;
    std::vector<ChestItem*> cards_;
    engine::Label* top_text_ = nullptr;
    engine::HBoxContainer* rewards_ = nullptr;
    engine::Label* bottom_text_ = nullptr;
    MyMenuButton* claim_ = nullptr;
    PanelClose* close_ = nullptr;
};

}  // namespace game
