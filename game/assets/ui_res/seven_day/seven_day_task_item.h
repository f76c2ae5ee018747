#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/scripts/gen/types.h"

namespace engine {
class HBoxContainer;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class MyMenuButton;

// One task row of the seven-day event: its points, its text with the target, a bar of its
// counter with "value/target", its reward and one button in three states: claim (done, not
// claimed), go (not done: it leads where the task is done) and done (claimed, disabled).
class SevenDayTaskItem : public engine::PanelContainer {
public:
    enum class State { CLAIM, GO, DONE };

    SevenDayTaskItem();

    void show_ui(bool gained, int64_t current_num, const GameDRSevenDay& config,
                 const ItemConditionItem* condition_config);

    const GameDRSevenDay* config() const { return config_; }
    State state() const { return state_; }
    MyMenuButton* button() const { return button_; }
    engine::Label* text() const { return text_; }
    engine::Label* progress_text() const { return progress_text_; }
    engine::ProgressBar* bar() const { return bar_; }

    // The button was pressed: `close` for the go state (the panel closes and leads on).
    engine::Signal<SevenDayTaskItem*, bool> pressed_button;

private:
    const GameDRSevenDay* config_ = nullptr;
    State state_ = State::GO;
    engine::Label* points_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Label* progress_text_ = nullptr;
    engine::HBoxContainer* reward_ = nullptr;
    MyMenuButton* button_ = nullptr;
};

}  // namespace game
