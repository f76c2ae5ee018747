#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
class ProgressBar;
class Timer;
class VBoxContainer;
}  // namespace engine

namespace game {

class ChallengeItemUi;
class CounterChest;
class GoalRow;
class MyMenuButton;
class PanelClose;
class TaskItemUi;
class TaskRewardUi;
struct GameDRTaskDailyReward;

// "PanelChallenge": the daily tasks and the challenges, on two tabs. The daily tab holds the
// day's points bar with its chests, the task rows in three groups (ready to claim, under way,
// claimed), the task-completion and advert chests; the challenge tab one row per chain of goals
// in the same three groups. The panel checks for a new morning before it draws, so it always
// shows today's tasks; every claim is the rows' own (see TaskItemUi, ChallengeItemUi,
// TaskRewardUi), and the panel moves the rows between the groups. Its close button lets the
// challenge service count the closing toward the "TASK_INTER" interstitial; a go button closes
// it without counting.
class PanelChallenge : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::CHALLENGE;
    // The entry animation: at most this many rows, each this long after the one before.
    static constexpr size_t ANIMATED_ROWS = 20;
    static constexpr double ROW_ANIM_STEP = 0.1;

    // The rows of one list, by group.
    struct Groups {
        engine::VBoxContainer* active = nullptr;
        engine::VBoxContainer* inactive = nullptr;
        engine::VBoxContainer* claimed = nullptr;
    };

    PanelChallenge();

    void open(const engine::Dictionary& /*msg*/) override {}
    engine::BaseButton* close_control() const override;

    void _on_challenge_pressed();
    void _on_daily_pressed();
    void _on_closeBtn_pressed();
    void _on_Timer_timeout();

    bool daily_shown() const;
    int64_t current_point() const { return current_point_; }
    const Groups& daily_groups() const { return daily_; }
    const Groups& challenge_groups() const { return challenge_; }
    const std::vector<TaskRewardUi*>& chests() const { return chests_; }
    CounterChest* completion_chest() const { return completion_chest_; }
    CounterChest* ads_chest() const { return ads_chest_; }
    engine::Label* title() const { return title_; }
    engine::Label* refresh_label() const { return refresh_label_; }
    engine::Label* point_label() const { return point_label_; }
    engine::ProgressBar* point_bar() const { return point_bar_; }
    MyMenuButton* challenge_tab_button() const { return to_challenge_; }
    MyMenuButton* daily_tab_button() const { return to_daily_; }

protected:
    void _ready() override;

private:
    void build_daily_list();
    void build_challenge_list();
    void build_chests();
    void on_change_task_daily_event(TaskItemUi* row, bool close);
    void on_change_challenge_event(ChallengeItemUi* row, bool close);
    void on_reward_click(const GameDRTaskDailyReward* config);
    // Puts the row at the end (or the start) of a group, taking it out of the one it stood in.
    static void place(GoalRow* row, engine::VBoxContainer* group, bool first = false);
    // Hides the groups without rows.
    static void hide_empty(const Groups& groups);
    void play_items_anim(const Groups& groups);
    void refresh_points();
    void update_custom_view();
    void close_by_go();

    engine::PanelContainer* board_ = nullptr;
    engine::Label* title_ = nullptr;
    PanelClose* close_ = nullptr;
    engine::VBoxContainer* daily_tab_ = nullptr;
    engine::VBoxContainer* challenge_tab_ = nullptr;
    engine::Label* refresh_label_ = nullptr;
    engine::Label* point_label_ = nullptr;
    engine::ProgressBar* point_bar_ = nullptr;
    engine::Control* chest_row_ = nullptr;
    Groups daily_;
    Groups challenge_;
    std::vector<TaskRewardUi*> chests_;
    CounterChest* completion_chest_ = nullptr;
    CounterChest* ads_chest_ = nullptr;
    MyMenuButton* to_challenge_ = nullptr;
    MyMenuButton* to_daily_ = nullptr;
    engine::Timer* timer_ = nullptr;
    int64_t current_point_ = 0;
    bool frist_open_challenge_ = true;
    bool closed_ = false;
};

}  // namespace game
