/*
 * Shows a week of sign-in days and a page of points chests, both drawn by refresh() from what
 * SignDailyManager reports. A day press is sorted by its road: today signs at once, an early day
 * waits for a rewarded ad, and a make-up day waits for the choice panel to complete. A chest press
 * opens the chest or previews it. Successful changes end in refresh(), while the countdown is
 * redrawn on its own by the app's timer. pending_early_day_ links an ad request to its later
 * result.
 */
#include "game/assets/ui_res/sign_daily/panel_sign_daily.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_ad_choices.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/sign_daily/sign_daily_item.h"
#include "game/assets/ui_res/sign_daily/sign_daily_progress_item.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 1000;
// Three cells and two gaps of 14 take 898 of the board's 1000.
constexpr double CELL_WIDTH = 290;
constexpr int GRID_COLUMNS = 3;
// The preview bubble of a chest stands this far right of it.
constexpr double PREVIEW_SHIFT = 60;

// Used both to request the ad and to recognise its result, so the two agree on the place for a
// given day.
std::string_view early_place(int64_t dayNo) {
    return dayNo == SignDailyManager::WEEK_DAYS ? AdManager::PRIOR_7_AD_EVENT
                                                : AdManager::SIGN_EARLY;
}

}  // namespace

PanelSignDaily::PanelSignDaily() : engine::Control(NAME) {
    const PanelBoard parts =
        add_centred_board(*this, {.name = "Content", .width = BOARD_WIDTH, .separation = 20});
    board_ = parts.board;
    auto* column = parts.column;
    auto* header = column->add_new<engine::HBoxContainer>("Header");
    auto* title = add_board_label(header, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("SIGN_DAILY_TITLE");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    countdown_ = add_board_label(column, "TimerLabel", text_size::NOTE);
    countdown_->set_auto_translate(false);

    auto* grid = column->add_new<engine::GridContainer>("Days");
    grid->set_columns(GRID_COLUMNS);
    grid->add_theme_constant_override("h_separation", 14);
    grid->add_theme_constant_override("v_separation", 14);
    grid->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    // The last day stays out of the grid and goes below it in the column, with no minimum width.
    // days_ holds day 1 at index 0.
    for (int64_t day = 1; day <= SignDailyManager::WEEK_DAYS; ++day) {
        engine::Node* parent =
            day < SignDailyManager::WEEK_DAYS ? static_cast<engine::Node*>(grid) : column;
        auto* cell = parent->add_child(std::make_unique<SignDailyItem>(day));
        cell->set_custom_minimum_size({day < SignDailyManager::WEEK_DAYS ? CELL_WIDTH : 0, 0});
        cell->day_pressed.connect(this, &PanelSignDaily::on_day_click);
        days_[static_cast<size_t>(day - 1)] = cell;
    }

    points_ = add_board_label(column, "Points", text_size::LABEL, panel_look::ACCENT);
    points_->set_auto_translate(false);
    bar_ = column->add_new<engine::ProgressBar>("ProgressBar");
    bar_->set_show_percentage(false);
    bar_->set_custom_minimum_size({0, 26});
    // One full page of points; refresh() reads this maximum back to place the value.
    bar_->set_max(
        static_cast<double>(SignDailyManager::CHESTS_PER_PAGE * SignDailyManager::CHEST_POINTS));
    auto* track = column->add_new<engine::HBoxContainer>("Chests");
    track->set_alignment(engine::BoxContainer::Alignment::CENTER);
    track->add_theme_constant_override("separation", 40);
    track->set_mouse_filter(engine::MouseFilter::IGNORE);
    // on_progress_click uses the slot as an index into both chests_ and the page's slots, so this
    // order must match the page's.
    for (size_t slot = 0; slot < SignDailyManager::CHESTS_PER_PAGE; ++slot) {
        auto* chest = track->add_child(std::make_unique<SignDailyProgressItem>(slot));
        chest->chest_pressed.connect(this, &PanelSignDaily::on_progress_click);
        chests_.push_back(chest);
    }
}

void PanelSignDaily::_ready() {
    // The day may have turned since the last look: the clock's state first, then the week.
    if (auto* other = service<OtherData>(*this)) other->check_Daily_state();
    if (auto* sign = service<SignDailyManager>(*this)) sign->check_new_daily();
    // The early road is finished in this handler; without the connection a watched ad would sign
    // nothing.
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelSignDaily::on_ad_event);
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, [this](int64_t) { show_count_down(); });
    refresh();
    show_count_down();
    start(pop_in(this, board_));
}

void PanelSignDaily::open(const engine::Dictionary& /*msg*/) { refresh(); }

engine::BaseButton* PanelSignDaily::close_control() const { return close_->button(); }

// Pulls the whole view from the manager, so it can follow any change. Without the manager the
// panel keeps what it last showed.
void PanelSignDaily::refresh() {
    auto* sign = service<SignDailyManager>(*this);
    if (!sign) return;
    const bool extras = sign->today_signed();
    // day_no counts from 1 and must stay within the cells built in the constructor.
    for (const SignDayState& day : sign->week())
        days_[static_cast<size_t>(day.day_no - 1)]->show_state(day, extras);

    const SignChestPage page = sign->chest_page();
    const int64_t active = sign->get_active_progress_daily();
    for (size_t slot = 0; slot < chests_.size(); ++slot) {
        // A page with fewer chests than cells hides the rest.
        chests_[slot]->set_visible(slot < page.slots.size());
        if (slot < page.slots.size()) chests_[slot]->show_chest(page.slots[slot]);
    }
    points_->set_text(std::to_string(active));
    // The bar spans one page of points, ending at the page's last chest.
    const int64_t last = page.slots.empty() ? 0 : page.slots.back().point;
    // With a maximum of 30, a last chest at 60 and 45 points, 30 - (60 - 45) gives 15, half the
    // bar. Points short of the page clamp to 0 and points past it to the maximum. An empty page
    // counts its last chest as 0, which fills the bar.
    bar_->set_value(
        std::clamp(bar_->get_max() - static_cast<double>(last - active), 0.0, bar_->get_max()));
}

void PanelSignDaily::show_count_down() {
    const auto* app = service<App>(*this);
    if (!app) return;
    const std::string left =
        TimeUtil::formatTimeHHMMSS(app->get_game_nextMorningStmap() - app->get_unix_timestamp());
    const auto* text = service<Text>(*this);
    countdown_->set_text(text ? text->text("SIGN_DAILY_REFRESH", {left}) : left);
}

void PanelSignDaily::on_day_click(int64_t dayNo) {
    auto* sign = service<SignDailyManager>(*this);
    if (!sign) return;
    // Asks the manager again instead of relying on the drawn cell, so a press follows the current
    // state.
    switch (sign->day_state(dayNo).road) {
        case SignRoad::TODAY:
            if (sign->sign_day(dayNo, SignRoad::TODAY)) refresh();
            return;
        case SignRoad::EARLY:
            if (auto* ads = service<AdManager>(*this)) {
                // Set before the ad is requested, so a result that arrives during the call already
                // finds its day.
                pending_early_day_ = dayNo;
                ads->show_reward(early_place(dayNo));
            }
            return;
        case SignRoad::MAKE_UP: make_up(dayNo); return;
        case SignRoad::NONE: return;
    }
}

void PanelSignDaily::make_up(int64_t dayNo) {
    auto* sign = service<SignDailyManager>(*this);
    auto* ui = service<UI>(*this);
    if (!sign || !ui) return;
    const SignDayState day = sign->day_state(dayNo);
    const std::vector<ItemItemExchange> rewards = SignDailyManager::day_rewards(*day.row);
    engine::Dictionary msg;
    msg.set(PanelAdChoices::KEY_CURRENCY, SignDailyManager::MAKE_UP_DIAMONDS);
    msg.set(PanelAdChoices::KEY_PLACE, std::string(AdManager::COMPLEMENT_SIGNED));
    // The choice panel is told the day's first reward only; a day with none sends id and amount 0.
    msg.set(PanelAdChoices::KEY_REWARD, rewards.empty() ? int64_t{0} : rewards.front().id);
    msg.set(PanelAdChoices::KEY_AMOUNT, rewards.empty() ? int64_t{0} : rewards.front().num);
    auto* choices = ui->open_as<PanelAdChoices>(PanelAdChoices::NAME, msg, "/", UI::SCENE_SUFFIX,
                                                UI::UI_LAYER::MIDDLE);
    if (!choices) return;
    // Signing waits for the panel to complete, and `cancel` is read then, not at opening. The day
    // is captured by value because this call has returned by that time.
    choices->cloose_complete.connect(this, [this, choices, dayNo] {
        if (choices->cancel) return;
        if (auto* service_sign = service<SignDailyManager>(*this);
            service_sign && service_sign->sign_day(dayNo, SignRoad::MAKE_UP))
            refresh();
    });
}

void PanelSignDaily::on_ad_event(const std::string& place, bool given) {
    // Drops a result that was not given, that finds no early day waiting (0, as days start at 1)
    // or that belongs to another place.
    if (!given || pending_early_day_ == 0 || place != early_place(pending_early_day_)) return;
    const int64_t day = pending_early_day_;
    // Cleared before signing, so a repeated result cannot sign the day again.
    pending_early_day_ = 0;
    auto* sign = service<SignDailyManager>(*this);
    if (sign && sign->sign_day(day, SignRoad::EARLY)) refresh();
}

void PanelSignDaily::on_progress_click(size_t slot) {
    auto* sign = service<SignDailyManager>(*this);
    if (!sign) return;
    // Opening is tried first and the manager decides; only its refusal leads on to the preview.
    if (sign->open_chest(slot)) {
        refresh();
        return;
    }
    const SignChestPage page = sign->chest_page();
    // Only a chest whose points are not reached gets a preview; a reached one that did not open
    // does nothing.
    if (slot >= page.slots.size() || page.slots[slot].reached) return;
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return;
    const engine::Vector2 at =
        chests_[slot]->get_global_position() + engine::Vector2{PREVIEW_SHIFT, 0};
    rewards->ShowPreviewReward(at, page.slots[slot].row->exchange);
}

}  // namespace game
