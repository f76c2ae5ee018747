#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/panel_container.h"

namespace engine {
class Label;
class ProgressBar;
class Texture;
}  // namespace engine

namespace game {

class MyMenuButton;
class RewardItem;

// One row of the challenge panel's lists: the goal's text, its progress bar with "value/goal",
// the reward's icon and amount, and one button whose state says what a press does.
class GoalRow : public engine::PanelContainer {
public:
    enum class State { CLAIM, AD, GO, DONE };

    static constexpr double WIDTH = 900;
    static constexpr double BUTTON_WIDTH = 220;

    explicit GoalRow(std::string name);

    // A scale-in of the row's content after `delay` seconds: the lists' entry animation.
    void play_anim(double delay);

    State state() const { return state_; }
    MyMenuButton* button() const { return button_; }
    engine::Label* text() const { return text_; }
    engine::Label* progress_label() const { return progress_label_; }
    engine::ProgressBar* progress() const { return progress_; }
    RewardItem* reward() const { return reward_; }

protected:
    void _ready() override;
    // The bar holds `value` of `goal`; the label reads "value/goal".
    void set_progress(int64_t value, int64_t goal);
    void set_reward(std::shared_ptr<engine::Texture> icon, int64_t amount, int64_t role_quality);
    void set_state(State state);
    virtual void on_button_pressed() = 0;

private:
    engine::Control* content_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::ProgressBar* progress_ = nullptr;
    engine::Label* progress_label_ = nullptr;
    RewardItem* reward_ = nullptr;
    MyMenuButton* button_ = nullptr;
    State state_ = State::GO;
};

}  // namespace game
