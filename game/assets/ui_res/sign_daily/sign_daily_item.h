#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/singletons/sign_daily_manager.h"

namespace engine {
class HBoxContainer;
class Label;
}  // namespace engine

namespace game {

class MyMenuButton;

// One day of the sign-in calendar: its title "Day n", its rewards (day 7 shows all of them)
// and the button under it, whose text and look follow the day's state. Pressing the button or a
// reward asks the panel to claim the day with `day_pressed`; the panel decides.
class SignDailyItem : public engine::PanelContainer {
public:
    explicit SignDailyItem(int64_t dayNo);

    // Shows the day as `state` stands; `extras` once today is signed.
    void show_state(const SignDayState& state, bool extras);

    int64_t day_no() const { return day_no_; }
    const SignDayState& state() const { return state_; }
    engine::Label* title() const { return title_; }
    MyMenuButton* button() const { return button_; }
    engine::HBoxContainer* rewards() const { return rewards_; }

    engine::Signal<int64_t> day_pressed;

private:
    void show_rewards();

    int64_t day_no_ = 0;
    SignDayState state_;
    const GameDRDaily* shown_row_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::HBoxContainer* rewards_ = nullptr;
    MyMenuButton* button_ = nullptr;
};

}  // namespace game
