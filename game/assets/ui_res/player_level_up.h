#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

// The player's level-up popup "player_level_up": the levels gained, one at a time, each with the
// diamonds and power it brought. A tap flies that level's power and diamonds to the top bar and
// shows the next level; the tap on the last one closes the popup. The message: "level_count"
// (levels gained), "target_level" (the level reached), "diamond" and "power" (per level). A new
// message while it shows adds its levels after those still to be shown.
class PlayerLevelUpPanel : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::LEVEL_UP;

    PlayerLevelUpPanel();

    void open(const engine::Dictionary& msg) override;
    // The tap: this level's fly-ins, then the next level or the close.
    void collect();

    // The level on show and the last one to show.
    int64_t shown_level() const { return shown_level_; }
    int64_t target_level() const { return target_level_; }

    engine::PanelContainer* content() const { return content_; }
    engine::Label* level_label() const { return level_; }
    engine::Label* diamond_label() const { return diamond_amount_; }
    engine::Label* power_label() const { return power_amount_; }
    engine::Button* tap_area() const { return tap_; }
    // The tap, once a level.
    engine::BaseButton* close_control() const override;

protected:
    void _ready() override;

private:
    void show_level();

    int64_t shown_level_ = 0;
    int64_t target_level_ = 0;
    int64_t diamond_ = 0;
    int64_t power_ = 0;
    bool opened_ = false;

    engine::PanelContainer* content_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* diamond_amount_ = nullptr;
    engine::Label* power_amount_ = nullptr;
    engine::Button* tap_ = nullptr;
};

}  // namespace game
