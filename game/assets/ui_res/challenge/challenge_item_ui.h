#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/signal.h"
#include "game/assets/ui_res/challenge/goal_row.h"

namespace game {

struct GameDRChallenge;
struct ItemConditionItem;
struct ItemRewardItem;

// A chain of challenges on one counter (rising goals of one condition), shown one goal at a time:
// the first unclaimed one, or the last when all are claimed. A claim marks the goal, grants its
// reward (every third claim of the player's life offers to double it for an advert) and moves the
// row on to the chain's next goal.
class ChallengeItemUi : public GoalRow {
public:
    struct Task {
        int64_t condiNum = 0;
        bool isGain = false;
        const GameDRChallenge* config = nullptr;
        const ItemConditionItem* condition = nullptr;
        const ItemRewardItem* reward = nullptr;
    };
    // Every this many lifetime claims the reward tip offers the doubling advert.
    static constexpr int64_t DOUBLE_EVERY_CLAIMS = 3;
    // What `next_task` found.
    static constexpr int NEXT_REACHED = 1;
    static constexpr int NEXT_UNREACHED = 0;
    static constexpr int CHAIN_DONE = -1;

    ChallengeItemUi();

    // Shows entry `task_idx` of the chain with the counter at `current_num`.
    void show_ui(std::vector<Task> task_arr, size_t task_idx, int64_t current_num);
    // Moves on to the next entry: NEXT_REACHED, NEXT_UNREACHED, or CHAIN_DONE when there is none.
    int next_task(int64_t currentnum);

    const Task* shown() const;
    const std::vector<Task>& task_arr() const { return _task_arr; }
    size_t task_idx() const { return _task_idx; }

    // (the row, whether the player left to reach the goal): a claim, or a go.
    engine::Signal<ChallengeItemUi*, bool> change_challenge_event;

protected:
    void on_button_pressed() override;

private:
    void refresh_ui(int64_t current_num);
    void claim();

    std::vector<Task> _task_arr;
    size_t _task_idx = 0;
};

}  // namespace game
