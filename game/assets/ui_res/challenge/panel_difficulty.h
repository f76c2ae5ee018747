#pragma once

#include <cstdint>

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace engine {
class HBoxContainer;
}

namespace game {

struct GameDRDifficulty;

// "PanelDifficulty": the package of one difficulty, the reward for passing its zone with a
// character, claimed once. Opened with {"config": the difficulty row's id, "character_id": the
// character's table position, "can_gain": whether it can be claimed now}; without `can_gain` it
// only shows the rewards and its close button.
class PanelDifficulty : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::DIFFICULTY_PACKAGE;
    static constexpr const char* KEY_CONFIG = "config";
    static constexpr const char* KEY_CHARACTER = "character_id";
    static constexpr const char* KEY_CAN_GAIN = "can_gain";

    PanelDifficulty();

    void open(const engine::Dictionary& msg) override;
    // Claims the package: records it, grants every reward of the row and closes.
    void gain();

    engine::Button* gain_button() const { return gain_; }
    engine::Button* close_button() const { return close_; }
    engine::HBoxContainer* rewards() const { return rewards_; }
    engine::BaseButton* close_control() const override;

private:
    const GameDRDifficulty* config_ = nullptr;
    int64_t character_id_ = 0;
    bool can_gain_ = false;
    engine::HBoxContainer* rewards_ = nullptr;
    engine::Button* gain_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace game
