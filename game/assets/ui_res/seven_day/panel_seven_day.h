#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class HBoxContainer;
class Label;
class PanelContainer;
class ProgressBar;
class VBoxContainer;
}  // namespace engine

namespace game {

class PanelClose;
class SevenDayItem;
class SevenDayTab;
class SevenDayTaskItem;

// "PanelSevenDay": the seven-day event. Seven day tabs (unlocked up to today's event day, the
// latest open one picked), the tasks of the picked day (claimable first, then in progress, then
// claimed), the points bar with its chests and the end reward, and on the claim-only day 8 the
// time left. It takes the event day as it opens; from day 9 it closes itself. Claims go through
// SevenDayManager, which pays and saves; the panel redraws in place. Its close counts toward
// the tasks' interstitial with the challenge panel's (ChallengeManager). No message.
class PanelSevenDay : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::SEVEN_DAY;
    static constexpr size_t MAX_TASK_ROWS = 20;

    PanelSevenDay();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    // Shows the tasks of tab `index` (day `index` + 1) when it is unlocked.
    void select_tab(int64_t index);
    void refresh_progress();
    void show_count_down();
    void close();

    int64_t active_day() const { return _activeDay; }
    int64_t real_active_day() const { return _real_active_day; }
    int64_t active_point() const { return _active_point; }
    SevenDayTab* tab(size_t index) const { return tabs_[index]; }
    // The shown rows, in their order on screen.
    std::vector<SevenDayTaskItem*> shown_tasks() const;
    SevenDayItem* chest(size_t index) const { return chests_[index]; }
    size_t chest_count() const { return chests_.size(); }
    SevenDayItem* end_reward() const { return end_reward_; }
    engine::ProgressBar* progress_bar() const { return bar_; }
    engine::Label* countdown() const { return countdown_; }

protected:
    void _ready() override;

private:
    void refresh_task(int64_t day);
    void refresh_tabs();
    void on_task_pressed(SevenDayTaskItem* row, bool go);
    void on_chest_pressed(SevenDayItem* chest);
    void on_end_reward_pressed(SevenDayItem* item);
    engine::Task<> close_next_frame();

    int64_t _activeDay = 0;
    int64_t _real_active_day = 0;
    int64_t _active_point = 0;
    int64_t shown_day_ = 0;
    bool closed_ = false;
    bool closing_ = false;
    engine::PanelContainer* board_ = nullptr;
    std::vector<SevenDayTab*> tabs_;
    engine::VBoxContainer* task_list_ = nullptr;
    std::vector<SevenDayTaskItem*> task_pool_;
    engine::Label* points_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::HBoxContainer* chest_row_ = nullptr;
    std::vector<SevenDayItem*> chests_;
    SevenDayItem* end_reward_ = nullptr;
    engine::Label* countdown_ = nullptr;
    PanelClose* close_ = nullptr;
};

}  // namespace game
