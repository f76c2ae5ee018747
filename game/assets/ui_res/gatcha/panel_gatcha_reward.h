#pragma once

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

// The lucky wheel's result "PanelGatchaReward": the reveal of rolls already paid and granted
// ({"reward_array", "amount_array"}), "New robot!" over a single roll that built one, and
// "Again", one more roll for a key when one is owned, else for diamonds.
class PanelGatchaReward : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::GATCHA_REWARD;

    PanelGatchaReward();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;
    PanelChestRewardAnim* reveal() const { return reveal_; }
    MyMenuButton* again_button() const { return again_; }
    engine::Label* new_character() const { return new_character_; }

protected:
    void _ready() override;

private:
    void start_reveal(const RewardEntries& rewards);
    void on_anim_complete();
    void on_again();
    void on_close();

    engine::PanelContainer* board_ = nullptr;
    engine::Label* new_character_ = nullptr;
    PanelChestRewardAnim* reveal_ = nullptr;
    MyMenuButton* again_ = nullptr;
    size_t rolls_ = 0;
    bool closed_ = false;
};

}  // namespace game
