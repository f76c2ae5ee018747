/*
 * Runs the seven-day event's screen: day tabs, the chosen day's tasks, and a points bar with
 * chests and an end reward. The constructor builds the fixed frame; _ready() brings the daily
 * state up to date, adds the chests the table lists and fills everything. Claims go through
 * SevenDayManager, and after a successful one the panel redraws the parts affected from the
 * manager's answers. _active_point holds the points last read, shown_day_ the day whose tasks are
 * listed, and _real_active_day the unclamped day that decides between countdown and closing.
 */
#include "game/assets/ui_res/seven_day/panel_seven_day.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/seven_day/seven_day_item.h"
#include "game/assets/ui_res/seven_day/seven_day_tab.h"
#include "game/assets/ui_res/seven_day/seven_day_task_item.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/goto_manager.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/time_util.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 1020;
constexpr double CHEST_SIZE = 110;
constexpr double END_REWARD_SIZE = 150;
// The preview bubble of a chest stands this far right of it.
constexpr double PREVIEW_SHIFT = 20;

// The bar's value: whole rows reached, plus the way to the next one.
double bar_value(const std::vector<int64_t>& points, int64_t active) {
    // The result counts rewards, not points, and needs the points in rising order. With {20, 50,
    // 100}, 10 points give 0.5, 35 give 1.5, and 100 or more give 3.
    if (points.empty()) return 0;
    const auto first = static_cast<double>(points.front());
    if (active < points.front()) return first > 0 ? static_cast<double>(active) / first : 0;
    // Searches from the end, so the first entry not above active is the highest one reached. The
    // decrement sits in the condition because i is unsigned and couldn't go below 0 to end the
    // loop.
    for (size_t i = points.size(); i-- > 0;) {
        if (points[i] > active) continue;
        if (i + 1 == points.size()) return static_cast<double>(points.size());
        const double span = static_cast<double>(points[i + 1] - points[i]);
        return static_cast<double>(i + 1) +
               (span > 0 ? static_cast<double>(active - points[i]) / span : 0);
    }
    return 0;
}

}  // namespace

PanelSevenDay::PanelSevenDay() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = BOARD_WIDTH, .separation = 18});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("SEVEN_DAY_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    // The widget reports the press through close_event, and close() here does the closing, since
    // ChallengeManager has to be told too.
    close_->close_handler_from_parent = true;
    close_->close_event.connect(this, [this](const std::string&) { close(); });
    countdown_ = add_board_label(column, "TimerLabel", text_size::NOTE, panel_look::ACCENT);
    countdown_->set_auto_translate(false);
    // Stays hidden until show_count_down() finds that it is the claim day.
    countdown_->hide();

    // The points bar: its chests and the end reward.
    auto* bar_row = column->add_new<engine::HBoxContainer>("Progress");
    bar_row->add_theme_constant_override("separation", 16);
    bar_row->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* bar_column = bar_row->add_new<engine::VBoxContainer>("Bar");
    bar_column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    bar_column->set_mouse_filter(engine::MouseFilter::IGNORE);
    points_ = add_board_label(bar_column, "Points", text_size::LABEL, panel_look::ACCENT);
    points_->set_auto_translate(false);
    bar_ = bar_column->add_new<engine::ProgressBar>("ProgressBar");
    bar_->set_show_percentage(false);
    bar_->set_custom_minimum_size({0, 26});
    auto* chest_row = bar_column->add_new<engine::HBoxContainer>("Chests");
    chest_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    chest_row->add_theme_constant_override("separation", 40);
    chest_row->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Kept because the chests are added in _ready(), where their number is read from
    // SevenDayManager.
    chest_row_ = chest_row;
    end_reward_ = bar_row->add_child(std::make_unique<SevenDayItem>("EndReward", END_REWARD_SIZE));
    end_reward_->on_reward_click.connect(this, &PanelSevenDay::on_end_reward_pressed);

    auto* tab_row = column->add_new<engine::HBoxContainer>("Tabs");
    tab_row->add_theme_constant_override("separation", 8);
    tab_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // Tabs count from 0 and days from 1, so tab i stands for day i + 1 throughout this class.
    for (int64_t i = 0; i < SevenDayManager::EVENT_DAYS; ++i) {
        auto* tab = tab_row->add_child(std::make_unique<SevenDayTab>(i));
        tab->select_tab.connect(this, &PanelSevenDay::select_tab);
        tabs_.push_back(tab);
    }
    task_list_ = column->add_new<engine::VBoxContainer>("Tasks");
    task_list_->add_theme_constant_override("separation", 10);
    task_list_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void PanelSevenDay::_ready() {
    auto* seven_day = service<SevenDayManager>(*this);
    // Both daily checks run before event_day() is read, so the day shown includes whatever they
    // change.
    if (auto* other = service<OtherData>(*this)) other->check_Daily_state();
    if (seven_day) seven_day->check_new_daily();
    _real_active_day = seven_day ? seven_day->event_day() : 0;
    // The tabs need a day within the event, while show_count_down() needs the real one to notice
    // that the event is over. Day 0 selects no tab, locks them all and lists no tasks.
    _activeDay = std::clamp<int64_t>(_real_active_day, 0, SevenDayManager::EVENT_DAYS);
    // One chest per row of the table but the last, the end reward.
    if (seven_day) {
        const size_t count = seven_day->chests().size();
        for (size_t i = 0; i < count; ++i) {
            const std::string name = "Chest" + std::to_string(i + 1);
            auto* chest =
                chest_row_->add_child(std::make_unique<SevenDayItem>(name.c_str(), CHEST_SIZE));
            chest->on_reward_click.connect(this, &PanelSevenDay::on_chest_pressed);
            chests_.push_back(chest);
        }
        const GameDRSevenDayReward* last = seven_day->end_reward();
        const auto* pictures = service<ResourceManager>(*this);
        // The end reward's button takes the picture of the first entry of its exchange; with an
        // empty list it keeps its own.
        if (last && !last->exchange.empty() && pictures) {
            end_reward_->button()->set_normal_texture(
                pictures->get_rewardIconTexture_by_reward_id(last->exchange.front().id));
        }
    }
    for (SevenDayTab* tab : tabs_) {
        // On day 3 the tab with index 2 is selected, those before it are open and those from index
        // 3 on are locked.
        tab->show_select_state(tab->index() == _activeDay - 1);
        tab->show_lock_state(tab->index() > _activeDay - 1);
    }
    // Has to follow the loop above, because refresh_tabs() asks each tab whether it is locked.
    refresh_tabs();
    refresh_task(_activeDay);
    // Read before refresh_progress(), which draws from this field and doesn't fetch the points
    // itself.
    _active_point = seven_day ? seven_day->claimed_points() : 0;
    refresh_progress();
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { show_count_down(); });
    // Called once directly so that the countdown, or the closing of a finished event, doesn't wait
    // for the first timer tick.
    show_count_down();
    start(pop_in(this, board_));
}

void PanelSevenDay::open(const engine::Dictionary& /*msg*/) {}

engine::BaseButton* PanelSevenDay::close_control() const { return close_->button(); }

void PanelSevenDay::close() {
    if (closed_) return;
    // Guards both calls below, so the press, the timer and a jump from a task can each ask to
    // close without UI or ChallengeManager hearing it twice.
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
    if (auto* challenges = service<ChallengeManager>(*this)) challenges->close_challenge_panel();
}

void PanelSevenDay::refresh_tabs() {
    const auto* seven_day = service<SevenDayManager>(*this);
    for (SevenDayTab* tab : tabs_) {
        // A locked tab shows no red point even if its day has something to report, as select_tab()
        // would refuse it.
        tab->show_red_point_state(!tab->locking() && seven_day &&
                                  seven_day->check_seven_day_red_point(tab->index()));
    }
}

void PanelSevenDay::select_tab(int64_t index) {
    // The range is tested before the tab is looked up, so an index outside the row is ignored just
    // like a locked tab.
    if (index < 0 || static_cast<size_t>(index) >= tabs_.size() ||
        tabs_[static_cast<size_t>(index)]->locking())
        return;
    for (SevenDayTab* tab : tabs_) tab->show_select_state(tab->index() == index);
    refresh_task(index + 1);
}

void PanelSevenDay::refresh_task(int64_t day) {
    // Remembered so that a claim can redraw the same day, which may be an earlier one than today.
    shown_day_ = day;
    const auto* seven_day = service<SevenDayManager>(*this);
    const auto* app = service<App>(*this);
    std::vector<const GameDRSevenDay*> rows;
    // If a service or the config is missing, or the day is 0, rows stays empty. The code below
    // relies on this: it uses seven_day unchecked, but just for rows that exist.
    if (seven_day && app && app->config() && day >= 1) {
        for (const GameDRSevenDay& task : app->config()->DTSevenDay.get_data_list()) {
            if (task.day == day) rows.push_back(&task);
        }
    }
    // Claimable first, then in progress, then claimed.
    const auto rank = [seven_day](const GameDRSevenDay* task) {
        if (seven_day->isGained_task(task->id)) return 2;
        return seven_day->task_done(*task) ? 0 : 1;
    };
    // Stable, so tasks of equal rank keep the table's order: claimed A, running B, claimable C and
    // running D become C, B, D, A.
    std::stable_sort(
        rows.begin(), rows.end(),
        [&rank](const GameDRSevenDay* a, const GameDRSevenDay* b) { return rank(a) < rank(b); });
    // Cut after sorting, so when there are too many rows the claimed ones are the first to drop
    // out.
    if (rows.size() > MAX_TASK_ROWS) rows.resize(MAX_TASK_ROWS);
    // Row widgets are reused and their number doesn't shrink. Each is connected once, on creation;
    // connecting on every refresh would report one press several times.
    while (task_pool_.size() < rows.size()) {
        auto* row = task_list_->add_child(std::make_unique<SevenDayTaskItem>());
        row->pressed_button.connect(this, &PanelSevenDay::on_task_pressed);
        task_pool_.push_back(row);
    }
    for (size_t i = 0; i < task_pool_.size(); ++i) {
        // Going from a day with five tasks to one with three hides the last two widgets, which
        // keep their old content until needed again.
        task_pool_[i]->set_visible(i < rows.size());
        if (i >= rows.size()) continue;
        const GameDRSevenDay& task = *rows[i];
        task_pool_[i]->show_ui(seven_day->isGained_task(task.id), seven_day->task_count(task), task,
                               seven_day->condition_of(task));
    }
}

std::vector<SevenDayTaskItem*> PanelSevenDay::shown_tasks() const {
    std::vector<SevenDayTaskItem*> shown;
    for (SevenDayTaskItem* row : task_pool_) {
        if (row->is_visible()) shown.push_back(row);
    }
    return shown;
}

void PanelSevenDay::refresh_progress() {
    const auto* seven_day = service<SevenDayManager>(*this);
    if (!seven_day) return;
    points_->set_text(std::to_string(_active_point));
    std::vector<int64_t> points;
    for (const GameDRSevenDayReward* row : seven_day->chests()) points.push_back(row->point);
    const GameDRSevenDayReward* last = seven_day->end_reward();
    // The end reward is the bar's last step, behind the chests, so the bar is full when its points
    // are reached.
    if (last) points.push_back(last->point);
    // One unit per reward gives the steps equal length however far apart their points lie; at
    // least 1 keeps the range valid when the table is empty.
    bar_->set_max(static_cast<double>(std::max<size_t>(points.size(), 1)));
    bar_->set_value(bar_value(points, _active_point));
    const auto rows = seven_day->chests();
    // The chest widgets were made once in _ready(), while the rows are fetched anew, so the loop
    // stops at the shorter of the two.
    for (size_t i = 0; i < chests_.size() && i < rows.size(); ++i) {
        const GameDRSevenDayReward& row = *rows[i];
        chests_[i]->show_item(row, row.point <= _active_point, seven_day->chest_next(row),
                              seven_day->isGained_reward(row.id));
    }
    if (last) {
        end_reward_->show_item(*last, last->point <= _active_point, true,
                               seven_day->isGained_reward(last->id));
    }
}

void PanelSevenDay::show_count_down() {
    // The unclamped day is needed here, as _activeDay stops at EVENT_DAYS.
    if (_real_active_day > SevenDayManager::CLAIM_DAY) {
        // Over: it closes itself, on the next frame when it is only opening.
        if (!closing_) {
            // The timer can fire again before the next frame; the flag keeps that from starting a
            // second wait.
            closing_ = true;
            start(close_next_frame());
        }
        return;
    }
    const auto* app = service<App>(*this);
    // Needs App as well, since both times come from it; without it the label stays hidden.
    const bool last_day = _real_active_day == SevenDayManager::CLAIM_DAY && app;
    countdown_->set_visible(last_day);
    if (last_day) {
        // The time left is the next morning's stamp minus the present one, worked out anew on each
        // tick, so a late tick doesn't add up to an error.
        countdown_->set_text(TimeUtil::formatTimeHHMMSS(app->get_game_nextMorningStmap() -
                                                        app->get_unix_timestamp()));
    }
}

engine::Task<> PanelSevenDay::close_next_frame() {
    // _ready() can lead here while the panel is still being set up, so the closing waits until
    // that call has finished.
    co_await engine::wait_idle_frame(this);
    close();
}

void PanelSevenDay::on_task_pressed(SevenDayTaskItem* row, bool go) {
    auto* seven_day = service<SevenDayManager>(*this);
    if (!seven_day || !row || !row->config()) return;
    if (go) {
        // Copied before close(), so the jump doesn't depend on the row or its config afterwards.
        const std::string navi = row->config()->navi;
        close();
        if (auto* goto_manager = service<GotoManager>(*this)) goto_manager->navi_ui(navi);
        return;
    }
    // A refused claim leaves the points, tabs and list as they are.
    if (!seven_day->claim_task(*row->config())) return;
    // The points are read again before the bar is drawn from them. The list comes last and sorts
    // the claimed task to the end, after which this row widget may show a different task.
    _active_point = seven_day->claimed_points();
    refresh_progress();
    refresh_tabs();
    refresh_task(shown_day_);
}

void PanelSevenDay::on_chest_pressed(SevenDayItem* chest) {
    auto* seven_day = service<SevenDayManager>(*this);
    if (!seven_day || !chest || !chest->config()) return;
    // The claim is tried first and its answer decides the rest. The points are not read again
    // here; the redraw shows the chest as gained.
    if (seven_day->claim_chest(*chest->config())) {
        refresh_progress();
        return;
    }
    // Reached but not claimable, for instance already claimed: the press does nothing. The preview
    // is for chests still out of reach, so the player can see what they are working toward.
    if (chest->reached()) return;
    if (auto* rewards = service<RewardManger>(*this)) {
        rewards->ShowPreviewReward(chest->get_global_position() + engine::Vector2{PREVIEW_SHIFT, 0},
                                   chest->config()->exchange);
    }
}

void PanelSevenDay::on_end_reward_pressed(SevenDayItem* item) {
    auto* seven_day = service<SevenDayManager>(*this);
    if (!seven_day || !item) return;
    // Unlike a chest, a refused end reward opens no preview.
    if (seven_day->claim_end_reward()) refresh_progress();
}

}  // namespace game
