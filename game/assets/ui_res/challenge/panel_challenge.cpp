/*
 * Builds the two-tab panel, fills its lists and chests from the services once on _ready, and
 * afterwards only updates what a claim has changed. Rows and chests do their own claiming and
 * report through signals; the handlers here then move the row to its group, hide or show groups
 * and redraw the points. current_point_ holds the points last drawn, which lets a claim's gain be
 * worked out as a difference. Both ways of closing share one flag, so the panel closes once.
 */
#include "game/assets/ui_res/challenge/panel_challenge.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/challenge/challenge_item_ui.h"
#include "game/assets/ui_res/challenge/counter_chest.h"
#include "game/assets/ui_res/challenge/task_item_ui.h"
#include "game/assets/ui_res/challenge/task_reward_ui.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 1000;
constexpr double DAILY_LIST_HEIGHT = 860;
constexpr double CHALLENGE_LIST_HEIGHT = 1180;
constexpr double POINT_BAR_WIDTH = 760;
constexpr const char* POINT_ICON = "res://ui/panels/star.svg";

engine::VBoxContainer* add_group(engine::VBoxContainer* list, const char* name) {
    auto* group = list->add_new<engine::VBoxContainer>(name);
    group->add_theme_constant_override("separation", 12);
    return group;
}

// A scrolling list of three groups.
PanelChallenge::Groups add_list(engine::VBoxContainer* tab, const char* name, double height) {
    auto* scroll = tab->add_new<engine::ScrollContainer>(name);
    scroll->set_custom_minimum_size({GoalRow::WIDTH + 30, height});
    scroll->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    auto* list = scroll->add_new<engine::VBoxContainer>("List");
    list->add_theme_constant_override("separation", 12);
    // This order is the order on screen from top to bottom, and the one in which play_items_anim
    // counts rows.
    return {add_group(list, "Active"), add_group(list, "Inactive"), add_group(list, "Claimed")};
}

MyMenuButton* add_tab_button(engine::Node* parent, const char* name, const char* key) {
    auto* button = parent->add_new<MyMenuButton>(name, key);
    button->add_theme_font_size_override("font_size", text_size::LEAD);
    button->set_custom_minimum_size({340, 100});
    button->set_h_size_flags(engine::SIZE_SHRINK_END);
    return button;
}

// Pads 0 to 9 with a zero: 7 gives "07", 12 stays "12" and 100 stays "100".
std::string two_digits(int64_t n) {
    std::string digits = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + digits : digits;
}

}  // namespace

// Builds the node tree only; task data, pictures and signal connections wait for _ready.
PanelChallenge::PanelChallenge() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = BOARD_WIDTH, .separation = 18});
    board_ = parts.board;
    auto* header = parts.column->add_new<engine::HBoxContainer>("Header");
    title_ = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title_->set_auto_translate(true);
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;

    daily_tab_ = parts.column->add_new<engine::VBoxContainer>("DailyTab");
    daily_tab_->add_theme_constant_override("separation", 14);
    refresh_label_ = add_board_label(daily_tab_, "RefreshTime", text_size::NOTE);
    auto* points = daily_tab_->add_new<engine::HBoxContainer>("Points");
    points->add_theme_constant_override("separation", 12);
    auto* point_icon = points->add_new<engine::TextureRect>("PointIcon");
    point_icon->set_custom_minimum_size({72, 72});
    point_icon->set_expand(true);
    point_label_ = add_board_label(points, "PointLabel", text_size::SUBTITLE, panel_look::ACCENT);
    auto* bar_column = points->add_new<engine::VBoxContainer>("Bar");
    bar_column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    auto* chest_row = bar_column->add_new<engine::HBoxContainer>("Chests");
    chest_row->set_alignment(engine::BoxContainer::Alignment::END);
    chest_row->add_theme_constant_override("separation", 26);
    chest_row_ = chest_row;
    point_bar_ = bar_column->add_new<engine::ProgressBar>("PointBar");
    point_bar_->set_show_percentage(false);
    point_bar_->set_custom_minimum_size({POINT_BAR_WIDTH, 26});
    daily_ = add_list(daily_tab_, "TaskList", DAILY_LIST_HEIGHT);
    auto* daily_foot = daily_tab_->add_new<engine::HBoxContainer>("Foot");
    daily_foot->add_theme_constant_override("separation", 30);
    completion_chest_ =
        daily_foot->add_child(std::make_unique<CounterChest>(CounterChest::COMPLETION));
    ads_chest_ =
        daily_foot->add_child(std::make_unique<CounterChest>(CounterChest::ACCUMULATED_ADS));
    auto* spacer = daily_foot->add_new<engine::Control>("Spacer");
    spacer->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    to_challenge_ = add_tab_button(daily_foot, "ChallengeButton", "CHALLENGE");

    challenge_tab_ = parts.column->add_new<engine::VBoxContainer>("ChallengeTab");
    challenge_tab_->add_theme_constant_override("separation", 14);
    challenge_ = add_list(challenge_tab_, "ChallengeList", CHALLENGE_LIST_HEIGHT);
    to_daily_ = add_tab_button(challenge_tab_, "DailyButton", "DAILY TASK");

    timer_ = add_new<engine::Timer>("Timer");
    timer_->wait_time = 1.0;
    timer_->autostart = true;
}

engine::BaseButton* PanelChallenge::close_control() const { return close_->button(); }

bool PanelChallenge::daily_shown() const { return daily_tab_->is_visible(); }

void PanelChallenge::_ready() {
    // A morning registered while the game ran: today's tasks are drawn, not yesterday's.
    auto* challenges = service<ChallengeManager>(*this);
    // Has to come before the build calls: the lists are built once, and the timer redraws nothing
    // but the countdown.
    if (challenges && challenges->check_new_daily()) challenges->check_exists_can_gain();
    find_child_as<engine::TextureRect>("PointIcon")
        ->set_texture(engine_of(*this).textures().load(POINT_ICON));
    to_challenge_->pressed.connect(this, &PanelChallenge::_on_challenge_pressed);
    to_daily_->pressed.connect(this, &PanelChallenge::_on_daily_pressed);
    close_->close_event.connect(this, [this](const std::string&) { _on_closeBtn_pressed(); });
    timer_->timeout.connect(this, &PanelChallenge::_on_Timer_timeout);
    daily_tab_->show();
    challenge_tab_->hide();
    title_->set_text("DAILY TASK");
    build_daily_list();
    build_challenge_list();
    build_chests();
    // Needs build_chests to have run, since it passes the points to the chests collected there and
    // sets the value of a bar whose maximum is set there.
    refresh_points();
    // The timer's first tick is a second away, so the countdown is written once by hand.
    _on_Timer_timeout();
    start(pop_in(this, board_));
    play_items_anim(daily_);
}

// ---- the lists

void PanelChallenge::build_daily_list() {
    auto* challenges = service<ChallengeManager>(*this);
    if (!challenges) return;
    for (const GameDRTaskDaily& row : challenges->task_daily_config_Array()) {
        const ItemConditionItem* condition = challenges->condition_of(row.condition);
        // A task whose condition cannot be found gets no row, as both its counter key and its text
        // data come from the condition.
        if (!condition) continue;
        // Each row starts in the active group, because its state is known only after show_ui. The
        // checks below then move it out if it is claimed or still under way; the rest stay.
        auto* item = daily_.active->add_child(std::make_unique<TaskItemUi>());
        const bool gained = challenges->isGained_task_daily(row.id);
        item->show_ui(gained, challenges->get_task_daily_count(condition->key), row, *condition);
        item->change_task_daily_event.connect(this, &PanelChallenge::on_change_task_daily_event);
        if (gained) {
            place(item, daily_.claimed);
        } else if (item->state() == GoalRow::State::GO) {
            place(item, daily_.inactive);
        }
    }
    hide_empty(daily_);
}

void PanelChallenge::build_challenge_list() {
    auto* challenges = service<ChallengeManager>(*this);
    const auto* rewards = service<RewardManger>(*this);
    if (!challenges) return;
    // Chains by condition row, in the order of their first rows.
    std::vector<std::pair<int64_t, std::vector<ChallengeItemUi::Task>>> chains;
    for (const GameDRChallenge& row : challenges->challenge_config_Array()) {
        // A linear search over a vector keeps the chains in order of first appearance. Condition
        // ids 4, 7, 4 give two chains: 4 with two goals, then 7 with one.
        auto chain = std::find_if(chains.begin(), chains.end(), [&](const auto& entry) {
            return entry.first == row.condition.id;
        });
        if (chain == chains.end()) {
            chains.emplace_back(row.condition.id, std::vector<ChallengeItemUi::Task>{});
            // emplace_back may reallocate and leave the old iterator invalid, so it is taken
            // afresh from the end.
            chain = std::prev(chains.end());
        }
        // The task stores the address of the config row, so the service's array has to stay in
        // place for as long as the list's rows live. Without the reward service the reward is
        // null.
        chain->second.push_back({row.condition.num, challenges->isGained_challenge(row.id), &row,
                                 challenges->condition_of(row.condition),
                                 rewards ? rewards->get_reward(row.exchange.id) : nullptr});
    }
    for (auto& [condition_id, tasks] : chains) {
        // The first task's condition speaks for the whole chain, whose rows share one condition
        // id.
        if (tasks.empty() || !tasks.front().condition) continue;
        // Starts from the last goal, which stays when all are claimed. With three goals of which
        // the first is claimed, the loop stops at index 1.
        size_t shown = tasks.size() - 1;
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!tasks[i].isGain) {
                shown = i;
                break;
            }
        }
        const int64_t count = challenges->get_challenge_count(tasks.front().condition->key);
        auto* item = challenge_.active->add_child(std::make_unique<ChallengeItemUi>());
        // Empties `tasks`, so the counter had to be read through its first entry before this call.
        item->show_ui(std::move(tasks), shown, count);
        item->change_challenge_event.connect(this, &PanelChallenge::on_change_challenge_event);
        if (item->state() == GoalRow::State::DONE) {
            place(item, challenge_.claimed);
        } else if (item->state() == GoalRow::State::GO) {
            place(item, challenge_.inactive);
        }
    }
    hide_empty(challenge_);
}

// Moves the row itself, not a copy, so its signal connections and the pointers to it stay good.
// Ownership passes from the old parent through `taken` to the new group. A row already in the
// group keeps its position, even with `first` set, and a row without a parent is left alone.
void PanelChallenge::place(GoalRow* row, engine::VBoxContainer* group, bool first) {
    engine::Node* parent = row->get_parent();
    if (parent == group) return;
    std::unique_ptr<engine::Node> taken = parent ? parent->remove_child(row) : nullptr;
    if (!taken) return;
    group->add_child(std::move(taken), first ? 0 : -1);
}

// Has to follow the moves: a move can empty one group and put the first row into another that was
// hidden, so visibility is set both ways.
void PanelChallenge::hide_empty(const Groups& groups) {
    for (engine::VBoxContainer* group : {groups.active, groups.inactive, groups.claimed})
        group->set_visible(!group->get_children().empty());
}

void PanelChallenge::play_items_anim(const Groups& groups) {
    // The flag stays true until the first visit to the challenge tab. The daily list therefore
    // animates when the panel opens, the challenge list on that first visit, and neither after it.
    if (!frist_open_challenge_) return;
    size_t n = 0;
    for (engine::VBoxContainer* group : {groups.active, groups.inactive, groups.claimed}) {
        for (engine::Node* child : group->get_children()) {
            // The count runs on across the groups, so the limit holds for the whole list. With 20
            // rows at steps of 0.1 the last delay is 1.9 seconds; later rows get no animation.
            if (n >= ANIMATED_ROWS) return;
            if (auto* row = dynamic_cast<GoalRow*>(child))
                row->play_anim(static_cast<double>(n++) * ROW_ANIM_STEP);
        }
    }
}

// ---- the points bar and its chests

void PanelChallenge::build_chests() {
    const auto* app = service<App>(*this);
    // Without the config there are no chests, and the bar's maximum is left untouched.
    if (!app || !app->config()) return;
    const auto& rows = app->config()->DTTaskDailyReward.get_data_list();
    const int64_t points = service<ChallengeManager>(*this)
                               ? service<ChallengeManager>(*this)->get_task_daily_points()
                               : 0;
    const GameDRTaskDailyReward* last = nullptr;
    for (const GameDRTaskDailyReward& row : rows) {
        auto* chest = chest_row_->add_child(std::make_unique<TaskRewardUi>());
        // Each chest also gets the config row before its own, null for the first. `last` points
        // into the config's list, not to a loop copy.
        chest->ShowItem(row.point <= points, last, row);
        chest->on_reward_click.connect(this, &PanelChallenge::on_reward_click);
        chests_.push_back(chest);
        last = &row;
    }
    // The last row's points are the full length of the bar, so the config rows have to rise in
    // points. An empty list gives 1 in place of a maximum of nothing.
    point_bar_->set_max(rows.empty() ? 1.0 : static_cast<double>(rows.back().point));
}

// Reads the points afresh instead of adding to the old figure, so it can be called after any
// change. Without the service everything shows 0.
void PanelChallenge::refresh_points() {
    const auto* challenges = service<ChallengeManager>(*this);
    current_point_ = challenges ? challenges->get_task_daily_points() : 0;
    point_bar_->set_value(static_cast<double>(current_point_));
    point_label_->set_text(std::to_string(current_point_));
    for (TaskRewardUi* chest : chests_) chest->FlashItem(current_point_);
}

void PanelChallenge::update_custom_view() { completion_chest_->update_view(); }

// ---- the rows' news

void PanelChallenge::on_change_task_daily_event(TaskItemUi* row, bool close) {
    // The player is leaving to work on the task and nothing was claimed, so there is nothing to
    // move or redraw.
    if (close) {
        close_by_go();
        return;
    }
    update_custom_view();
    // A row claimed by its advert goes first, the others last.
    const bool special = row->config() && row->config()->special;
    place(row, daily_.claimed, special);
    hide_empty(daily_);
    // Saved before refresh_points overwrites current_point_. If the points go from 20 to 35, the
    // animation below plays for 15; with no gain it is skipped.
    const int64_t before = current_point_;
    refresh_points();
    auto* rewards = service<RewardManger>(*this);
    auto* icon = find_child_as<engine::TextureRect>("PointIcon");
    if (rewards && icon && current_point_ > before) {
        rewards->play_anim_with_icon1(icon->get_texture(), icon->get_global_position(),
                                      current_point_ - before);
    }
}

void PanelChallenge::on_change_challenge_event(ChallengeItemUi* row, bool close) {
    if (close) {
        close_by_go();
        return;
    }
    // The state is read after the claim and so belongs to the goal now shown. If that goal is
    // already reached, the row can be claimed again and stays where it is.
    switch (row->state()) {
        case GoalRow::State::DONE: place(row, challenge_.claimed); break;
        case GoalRow::State::GO: place(row, challenge_.inactive); break;
        default: break;
    }
    hide_empty(challenge_);
}

// The chest's config is not needed: the points and all the chests are refreshed together.
void PanelChallenge::on_reward_click(const GameDRTaskDailyReward* /*config*/) {
    update_custom_view();
    refresh_points();
}

// ---- tabs, timer, closing

void PanelChallenge::_on_challenge_pressed() {
    update_custom_view();
    daily_tab_->hide();
    challenge_tab_->show();
    // Comes before the flag is cleared, since play_items_anim does nothing once it is false. It
    // follows show(), so the rows are on screen as they scale in.
    play_items_anim(challenge_);
    frist_open_challenge_ = false;
    title_->set_text("CHALLENGE");
}

void PanelChallenge::_on_daily_pressed() {
    update_custom_view();
    challenge_tab_->hide();
    daily_tab_->show();
    title_->set_text("DAILY TASK");
}

void PanelChallenge::_on_Timer_timeout() {
    const auto* app = service<App>(*this);
    const auto* text = service<Text>(*this);
    if (!app) return;
    // Held at 0 when the next morning has already passed, so the countdown stops at "00:00:00"
    // instead of going negative.
    const int64_t left =
        std::max<int64_t>(0, app->get_game_nextMorningStmap() - app->get_timestamp());
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 62 % 60 = 2 and 5, shown
    // as "01:02:05".
    const std::string time =
        two_digits(left / 3600) + ":" + two_digits(left / 60 % 60) + ":" + two_digits(left % 60);
    // Without the text service the untranslated key is shown.
    refresh_label_->set_text((text ? text->tr("Refresh time") : std::string("Refresh time")) + " " +
                             time);
}

void PanelChallenge::_on_closeBtn_pressed() {
    if (closed_) return;
    // Set before the calls below, so a second press, or a go from a row, finds the panel already
    // closed.
    closed_ = true;
    // Looked up before ui->close, because the lookup goes through this panel, which is being taken
    // down after that call.
    auto* challenges = service<ChallengeManager>(*this);
    if (auto* ui = service<UI>(*this)) ui->close(*this);
    if (challenges) challenges->close_challenge_panel();
}

// Sets the same flag as the close button, so whichever comes first decides whether the closing is
// counted.
void PanelChallenge::close_by_go() {
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
