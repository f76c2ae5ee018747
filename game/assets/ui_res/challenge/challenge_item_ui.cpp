/*
 * Drives one row that walks through a chain of challenge tasks, showing the task at `_task_idx`.
 * refresh_ui derives the row's state from the task and the current count, and the button then acts
 * on that state: it claims a reached task or leads the player to where an unreached one is done. A
 * claim records the task, shows the reward, moves on to the next task and signals the change.
 */
#include "game/assets/ui_res/challenge/challenge_item_ui.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/goto_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game {

ChallengeItemUi::ChallengeItemUi() : GoalRow("ChallengeItemUi") {}

// Null for an empty chain or an index past its end, so callers must check before use.
const ChallengeItemUi::Task* ChallengeItemUi::shown() const {
    return _task_idx < _task_arr.size() ? &_task_arr[_task_idx] : nullptr;
}

void ChallengeItemUi::show_ui(std::vector<Task> task_arr, size_t task_idx, int64_t current_num) {
    _task_arr = std::move(task_arr);
    _task_idx = task_idx;
    refresh_ui(current_num);
}

void ChallengeItemUi::refresh_ui(int64_t current_num) {
    const Task* task = shown();
    if (!task || !task->config) return;
    const auto* challenges = service<ChallengeManager>(*this);
    text()->set_text(challenges && task->condition
                         ? challenges->get_challege_text(*task->config, *task->condition)
                         : "");
    const int64_t goal = task->condiNum;
    // The count is capped at the goal, and a gained task shows as full whatever the count. With a
    // goal of 10, a count of 4 gives 4/10 and GO, 14 gives 10/10 and CLAIM, and a gained task
    // gives 10/10 and DONE.
    const int64_t value = task->isGain ? goal : std::min(goal, current_num);
    set_progress(value, goal);
    set_state(task->isGain ? State::DONE : value >= goal ? State::CLAIM : State::GO);
    const auto* pictures = service<ResourceManager>(*this);
    const auto* characters = service<Characters>(*this);
    const ItemItemExchange& exchange = task->config->exchange;
    set_reward(task->reward && pictures
                   ? pictures->get_rewardIconTexture_by_rewardItem(*task->reward)
                   : nullptr,
               exchange.num, characters ? characters->get_character_role_quality(exchange.id) : 0);
}

// On the last task the index stays put, so the row goes on showing that task. In a chain of 3,
// index 1 moves to 2, and the next call returns CHAIN_DONE. The other results read the state that
// refresh_ui has just set, so the refresh must come first.
int ChallengeItemUi::next_task(int64_t currentnum) {
    if (_task_idx + 1 >= _task_arr.size()) {
        refresh_ui(currentnum);
        return CHAIN_DONE;
    }
    ++_task_idx;
    refresh_ui(currentnum);
    return state() == State::CLAIM ? NEXT_REACHED : NEXT_UNREACHED;
}

void ChallengeItemUi::on_button_pressed() {
    const Task* task = shown();
    if (!task || !task->config) return;
    if (state() == State::CLAIM) {
        claim();
    } else if (state() == State::GO) {
        engine_of(*this).log().print("challenge " + std::to_string(task->config->id) + ": " +
                                     (task->condition ? task->condition->desc : std::string()) +
                                     " " + std::to_string(task->condiNum));
        // The panel closes on the signal: what follows needs nothing of the row.
        const std::string navi = task->config->navi;
        auto* goto_manager = service<GotoManager>(*this);
        // True tells listeners that the player is leaving for the task; claim sends false.
        change_challenge_event.emit(this, true);
        if (goto_manager) goto_manager->navi_ui(navi);
    }
}

// Relies on on_button_pressed having checked `config`. The task is marked in the row's own copy
// and in the manager before any reward is shown, so a repeated claim of it returns early.
void ChallengeItemUi::claim() {
    auto* challenges = service<ChallengeManager>(*this);
    Task* task = _task_idx < _task_arr.size() ? &_task_arr[_task_idx] : nullptr;
    if (!challenges || !task || task->isGain || challenges->isGained_challenge(task->config->id))
        return;
    task->isGain = true;
    challenges->gained_challenge(task->config->id);
    const auto* players = service<PlayerData>(*this);
    const int64_t claims = players ? players->getPlayer().challenge_reward_count : 0;
    if (auto* rewards = service<RewardManger>(*this)) {
        // Zero is excluded because 0 leaves no remainder either. If the step were 5, claim counts
        // 5 and 10 would bring the ad offer, and 6 the plain tip.
        if (claims > 0 && claims % DOUBLE_EVERY_CLAIMS == 0) {
            rewards->ShowAdExchangeTip(AdManager::CHALLENGE_DOUBLE, task->config->exchange);
        } else {
            rewards->ShowExchangeTip(task->config->exchange);
        }
    }
    // Read before next_task moves the index: the next task is measured by the claimed task's
    // count. With goals 10 and 20 and a count of 14, the row goes on to 14/20.
    const int64_t count =
        task->condition ? challenges->get_challenge_count(task->condition->key) : 0;
    next_task(count);
    change_challenge_event.emit(this, false);
}

}  // namespace game
