#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/assets/ui_res/challenge/goal_row.h"

namespace game {

struct GameDRTaskDaily;
struct ItemConditionItem;

// A daily task's row. Reached and not claimed, its button claims (a special row for a rewarded
// advert at "Diamond_Task<id>"): the claim marks the row, grants its reward and saves, counts a
// step of the task-completion chest, then tells the panel. Not reached, its button leads to
// where the task is done.
class TaskItemUi : public GoalRow {
public:
    TaskItemUi();

    void show_ui(bool gained, int64_t current_num, const GameDRTaskDaily& config,
                 const ItemConditionItem& condition_config);

    const GameDRTaskDaily* config() const { return config_; }
    const std::string& ad_placeId() const { return ad_placeId_; }

    // (the row, whether the player left to do the task): a claim, or a go.
    engine::Signal<TaskItemUi*, bool> change_task_daily_event;

protected:
    void _ready() override;
    void on_button_pressed() override;

private:
    void claim();
    void on_ad_event(const std::string& place_id, bool given);

    const GameDRTaskDaily* config_ = nullptr;
    const ItemConditionItem* condition_config_ = nullptr;
    std::string ad_placeId_;
};

}  // namespace game
