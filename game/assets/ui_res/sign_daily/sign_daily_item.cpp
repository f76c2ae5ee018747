/*
 * Builds one calendar cell and redraws it from a SignDayState. The constructor makes the node tree
 * once, with a closed board and a button that has no text yet. After that show_state keeps the
 * state, renews the reward cells when their row has changed, and picks the board, tint and button
 * face. A press leaves as day_pressed with the day's number; no claim is made here.
 */
#include "game/assets/ui_res/sign_daily/sign_daily_item.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr const char* AD_ICON = "res://ui/panels/ad_video.svg";
// The cell's board while it can be acted on, and while it cannot.
constexpr engine::Color OPEN_FILL = engine::Color::from_rgba8(96, 88, 70);
constexpr engine::Color SHUT_FILL = engine::Color::from_rgba8(58, 54, 62);
// The button's look before the extras, and in them.
constexpr engine::Color GREEN = engine::Color::from_rgba8(92, 170, 84);
constexpr engine::Color BLUE = engine::Color::from_rgba8(70, 132, 200);
constexpr double BUTTON_HEIGHT = 80;

}  // namespace

SignDailyItem::SignDailyItem(int64_t dayNo)
    : engine::PanelContainer("Day" + std::to_string(dayNo)), day_no_(dayNo) {
    add_theme_stylebox_override("panel", panel_look::board(SHUT_FILL, 14));
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 8);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    title_ = add_board_label(column, "Title", text_size::HINT, panel_look::ACCENT);
    // The text is already final, "Day3" for day 3, so it is kept from being looked up as a
    // translation key.
    title_->set_auto_translate(false);
    title_->set_text("Day" + std::to_string(dayNo));
    rewards_ = column->add_new<engine::HBoxContainer>("Rewards");
    rewards_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rewards_->add_theme_constant_override("separation", 6);
    rewards_->set_mouse_filter(engine::MouseFilter::IGNORE);
    button_ = column->add_new<MyMenuButton>("Button");
    button_->add_theme_font_size_override("font_size", text_size::CAPTION);
    button_->add_theme_color_override("font_color", panel_look::OUTLINE);
    button_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    button_->pressed.connect(this, [this] { day_pressed.emit(day_no_); });
}

void SignDailyItem::show_rewards() {
    // Rows are compared by address: a redraw with the same row keeps its cells, while a change to
    // a null row clears them and adds none.
    if (shown_row_ == state_.row) return;
    shown_row_ = state_.row;
    for (engine::Node* old : rewards_->get_children()) old->queue_free();
    if (!state_.row) return;
    const RewardEntries rows = RewardManger::entries_of(SignDailyManager::day_rewards(*state_.row));
    for (RewardItem* cell : reward_cells::add_cells(*rewards_, rows, true, false))
        cell->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void SignDailyItem::show_state(const SignDayState& state, bool extras) {
    // Must come before show_rewards, which reads the row from state_.
    state_ = state;
    show_rewards();
    const bool actionable = state.road != SignRoad::NONE && !state.is_lock;
    add_theme_stylebox_override("panel", panel_look::board(actionable ? OPEN_FILL : SHUT_FILL, 14));
    set_modulate(state.is_gained ? engine::Color{0.7, 0.7, 0.7, 1} : engine::Color{1, 1, 1, 1});
    // Sets the whole face at each call so that nothing stays from the last state: it undoes an
    // earlier hide, and a null icon removes the advert picture.
    const auto look = [this, extras](const char* text, bool enabled, bool advert) {
        button_->show();
        button_->set_text(text);
        button_->add_theme_stylebox_override("normal",
                                             panel_look::board(extras ? BLUE : GREEN, 10));
        button_->set_disabled(!enabled);
        button_->set_icon(advert ? engine_of(*this).textures().load(AD_ICON) : nullptr);
    };
    // Being signed wins over the road, so a gained day shows a disabled button whatever its road
    // says.
    if (state.is_gained) return look("Signed", false, false);
    if (state.road == SignRoad::TODAY) return look("Sign", true, false);
    if (state.road == SignRoad::EARLY) return look("Early Sign-in", true, true);
    if (state.road == SignRoad::MAKE_UP) return look("Resume Sign-in", true, false);
    // Neither gained nor on a known road: there is nothing to press until a later state calls
    // look, which shows the button again.
    button_->hide();
}

}  // namespace game
