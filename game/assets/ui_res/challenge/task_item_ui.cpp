/*
 * Turns a daily task's config and count into a row state, and lets a press act on that state. A
 * claimable row goes straight to claim, an advert row asks AdManager for the advert and reaches
 * claim later through on_ad_event, and an unreached row signals the panel and navigates away. Both
 * ways of claiming meet in claim, which asks ChallengeManager whether the task was already taken.
 * show_ui has to come first, since it sets the config pointers without which a press does nothing.
 */
#include "game/assets/ui_res/challenge/task_item_ui.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/goto_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// The address of a task done in a run: its go button starts one.
constexpr std::string_view PLAY_NAVI = "TitleScreen.Main";

}  // namespace

TaskItemUi::TaskItemUi() : GoalRow("TaskItemUi") {}

void TaskItemUi::_ready() {
    GoalRow::_ready();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &TaskItemUi::on_ad_event);
}

void TaskItemUi::show_ui(bool gained, int64_t current_num, const GameDRTaskDaily& config,
                         const ItemConditionItem& condition_config) {
    // Both configs are kept by address, so they must outlive the row or be replaced by another
    // show_ui.
    config_ = &config;
    condition_config_ = &condition_config;
    // on_ad_event compares this with the reported place, so it has to be unique to the task: id 7
    // gives "Diamond_Task7".
    ad_placeId_ = std::string(AdManager::DIAMOND_TASK) + std::to_string(config.id);
    const auto* text = service<Text>(*this);
    const int64_t goal = config.condition.num;
    this->text()->set_text(Utils::task_text_format(
        text ? text->tr(condition_config.name) : condition_config.name, goal));
    // With a goal of 5, a count of 3 shows 3 of 5 and a count of 8 is held at 5. A claimed task
    // shows 5 of 5 even if the count is lower.
    const int64_t value = gained ? goal : std::min(goal, current_num);
    set_progress(value, goal);
    const bool reachable = value >= goal;
    if (gained) {
        set_state(State::DONE);
    } else if (!reachable) {
        set_state(State::GO);
    } else {
        set_state(config.special ? State::AD : State::CLAIM);
    }
    const auto* pictures = service<ResourceManager>(*this);
    const auto* characters = service<Characters>(*this);
    set_reward(
        pictures ? pictures->get_rewardIconTexture_by_reward_id(config.exchange.id) : nullptr,
        config.exchange.num,
        characters ? characters->get_character_role_quality(config.exchange.id) : 0);
}

void TaskItemUi::on_button_pressed() {
    if (!config_) return;
    switch (state()) {
        case State::CLAIM: claim(); break;
        case State::AD:
            if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_placeId_);
            break;
        case State::GO: {
            engine_of(*this).log().print("task " + std::to_string(config_->id) + ": " +
                                         condition_config_->desc + " " +
                                         std::to_string(config_->condition.num));
            // The panel closes on the signal: what follows needs nothing of the row.
            const std::string navi = config_->navi;
            // Looked up before the emit, because the lookup goes through the row.
            auto* app = service<App>(*this);
            auto* goto_manager = service<GotoManager>(*this);
            change_task_daily_event.emit(this, true);
            if (navi == PLAY_NAVI) {
                if (app) app->new_game();
            } else if (goto_manager) {
                goto_manager->navi_ui(navi);
            }
            break;
        }
        case State::DONE: break;
    }
}

void TaskItemUi::on_ad_event(const std::string& place_id, bool given) {
    // The rows share one ad signal, so the place id picks the row that is meant. An advert that
    // was not rewarded leaves the row in AD, ready for another press.
    if (given && place_id == ad_placeId_ && state() == State::AD) claim();
}

void TaskItemUi::claim() {
    auto* challenges = service<ChallengeManager>(*this);
    // A task already recorded stops here, so a repeated press or event does not pay twice. Without
    // a ChallengeManager the row keeps its state and nothing is paid.
    if (!config_ || !challenges || challenges->isGained_task_daily(config_->id)) return;
    set_state(State::DONE);
    challenges->gained_task_daily(config_->id);
    if (auto* counters = service<CustomData>(*this)) counters->completed_daily_tasks.add(1);
    // Whatever the reward, the row pays what it shows.
    if (auto* rewards = service<RewardManger>(*this)) rewards->ShowExchangeTip(config_->exchange);
    // Emitted last, so that listeners find the claim recorded and the chest step counted.
    change_task_daily_event.emit(this, false);
}

}  // namespace game
