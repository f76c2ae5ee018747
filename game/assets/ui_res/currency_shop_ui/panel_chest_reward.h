#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/rewards/reward_entry.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class MyMenuButton;
class PanelChestRewardAnim;
struct GameDRShopChest;

// The result of a chest opening, already paid, drawn and granted by the chest service: the
// reveal of its rewards and "Again", which buys the same opening once more at its price. The
// message: {"chest_id", "reward_array", "amount_array", "in_tutorial"}. Closing flies the gold,
// diamonds and power of every opening shown to the top bar and ends a running currency guide.
class PanelChestReward : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    PanelChestReward(const char* name, bool ten);

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    PanelChestRewardAnim* reveal() const { return reveal_; }
    MyMenuButton* again_button() const { return again_; }
    const RewardEntries& shown() const { return shown_; }
    int64_t chest_id() const { return chest_id_; }

protected:
    void _ready() override;

private:
    void start_reveal(const RewardEntries& rewards);
    void on_anim_complete();
    void on_again();
    void on_close();
    bool again_allowed() const;
    const GameDRShopChest* row() const;

    bool ten_;
    int64_t chest_id_ = 0;
    bool in_tutorial_ = false;
    bool closed_ = false;
    RewardEntries shown_;  // every opening since the panel opened, for the fly-ins
    engine::PanelContainer* board_ = nullptr;
    PanelChestRewardAnim* reveal_ = nullptr;
    MyMenuButton* again_ = nullptr;
};

// A single opening: "Again" only for the diamond chest, and never during the currency guide.
class PanelChestReward1 : public PanelChestReward {
public:
    static constexpr const char* NAME = panel_names::CHEST_REWARD_1;
    PanelChestReward1() : PanelChestReward(NAME, false) {}
};

// A ten-draw opening of either chest.
class PanelChestReward10 : public PanelChestReward {
public:
    static constexpr const char* NAME = panel_names::CHEST_REWARD_10;
    PanelChestReward10() : PanelChestReward(NAME, true) {}
};

}  // namespace game
