/*
 * Lays out a list row with text, progress bar, reward and button, and gives subclasses protected
 * setters to fill it. The subclass chooses the state; set_state turns it into the button's
 * caption, colours and enabled flag, and a press comes back to the subclass through
 * on_button_pressed.
 */
#include "game/assets/ui_res/challenge/goal_row.h"

#include <algorithm>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double ROW_HEIGHT = 150;
constexpr double BAR_HEIGHT = 28;

const char* state_text(GoalRow::State state) {
    switch (state) {
        case GoalRow::State::CLAIM: return "MENU_CLAIM";
        case GoalRow::State::AD: return "TASK_WATCH_AD";
        case GoalRow::State::GO: return "TASK_GO";
        case GoalRow::State::DONE: return "TASK_DONE";
    }
    return "TASK_GO";
}

}  // namespace

GoalRow::GoalRow(std::string name) : engine::PanelContainer(std::move(name)) {
    add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 16));
    set_custom_minimum_size({WIDTH, ROW_HEIGHT});
    // Everything visible hangs under this one child, so play_anim can scale the content while the
    // row itself, which the list lays out, is left alone.
    auto* line = add_new<engine::HBoxContainer>("Content");
    content_ = line;
    line->add_theme_constant_override("separation", 18);
    auto* goal = line->add_new<engine::VBoxContainer>("Goal");
    goal->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    text_ = add_board_label(goal, "Text", text_size::SMALL_BODY);
    text_->set_align(engine::HAlign::LEFT);
    text_->set_autowrap(true);
    auto* bar_line = goal->add_new<engine::HBoxContainer>("Progress");
    progress_ = bar_line->add_new<engine::ProgressBar>("Bar");
    progress_->set_show_percentage(false);
    progress_->set_custom_minimum_size({0, BAR_HEIGHT});
    progress_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    progress_label_ = add_board_label(bar_line, "Count", text_size::CAPTION);
    reward_ = line->add_child(std::make_unique<RewardItem>(true));
    // state_ already holds its default GO here, so a row that has not been filled yet reads
    // "TASK_GO".
    button_ = line->add_new<MyMenuButton>("GoalButton", state_text(state_));
    button_->add_theme_font_size_override("font_size", text_size::LABEL);
    button_->set_custom_minimum_size({BUTTON_WIDTH, 96});
    button_->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
}

void GoalRow::_ready() {
    // The lambda makes a virtual call, so the press lands in the subclass's override.
    button_->pressed.connect(this, [this] { on_button_pressed(); });
}

void GoalRow::play_anim(double delay) {
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_item_scale(content_, delay);
}

// Keeps the bar and label within 0 and the goal: 7 of 5 shows "5/5", and -2 of 5 shows "0/5". A
// goal of 0 shows "0/0" over a bar whose maximum is 1, so the bar's range is never empty.
void GoalRow::set_progress(int64_t value, int64_t goal) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int64_t shown = std::clamp<int64_t>(value, 0, std::max<int64_t>(goal, 0));
    progress_->set_max(static_cast<double>(std::max<int64_t>(goal, 1)));
    progress_->set_value(static_cast<double>(shown));
    progress_label_->set_text(std::to_string(shown) + "/" + std::to_string(goal));
}

void GoalRow::set_reward(std::shared_ptr<engine::Texture> icon, int64_t amount,
                         int64_t role_quality) {
    reward_->show_item(std::move(icon), std::to_string(amount), false, role_quality);
}

void GoalRow::set_state(State state) {
    state_ = state;
    button_->set_text(state_text(state));
    // Only DONE blocks the button; GO stays pressable, as its press leads the player to the goal.
    button_->set_disabled(state == State::DONE);
    // Both states in which a press can bring the reward get the accent look; GO and DONE share the
    // plain one.
    const bool claimable = state == State::CLAIM || state == State::AD;
    button_->add_theme_stylebox_override(
        "normal", panel_look::board(claimable ? panel_look::ACCENT : panel_look::BOARD, 10));
    button_->add_theme_color_override("font_color",
                                      claimable ? panel_look::OUTLINE : panel_look::TEXT);
}

}  // namespace game
