/*
 * Lays out one reusable row and fills it in show_ui, which derives the state from the claim flag
 * and the counter, then sets the texts, bar, reward cells and button. Presses leave through
 * pressed_button; nothing is claimed here, and the row changes only at the next show_ui. config()
 * is null until the first one.
 */
#include "game/assets/ui_res/seven_day/seven_day_task_item.h"

#include <algorithm>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr engine::Color ROW_FILL = engine::Color::from_rgba8(62, 57, 68);
constexpr engine::Color CLAIM_FILL = panel_look::ACCENT;
constexpr engine::Color GO_FILL = engine::Color::from_rgba8(70, 132, 200);
constexpr engine::Color DONE_FILL = engine::Color::from_rgba8(80, 76, 84);
}  // namespace

SevenDayTaskItem::SevenDayTaskItem() : engine::PanelContainer("TaskItem") {
    add_theme_stylebox_override("panel", panel_look::board(ROW_FILL, 14));
    auto* row = add_new<engine::HBoxContainer>("Row");
    row->add_theme_constant_override("separation", 16);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    points_ = add_board_label(row, "Points", text_size::SUBTITLE, panel_look::ACCENT);
    points_->set_auto_translate(false);
    points_->set_custom_minimum_size({80, 0});
    auto* middle = row->add_new<engine::VBoxContainer>("Middle");
    middle->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    middle->set_mouse_filter(engine::MouseFilter::IGNORE);
    text_ = add_board_label(middle, "Text", text_size::SMALL_BODY);
    text_->set_auto_translate(false);
    text_->set_autowrap(true);
    bar_ = middle->add_new<engine::ProgressBar>("Bar");
    bar_->set_show_percentage(false);
    bar_->set_custom_minimum_size({0, 22});
    progress_text_ = add_board_label(middle, "ProgressText", text_size::TAG);
    progress_text_->set_auto_translate(false);
    reward_ = row->add_new<engine::HBoxContainer>("Reward");
    reward_->set_mouse_filter(engine::MouseFilter::IGNORE);
    button_ = row->add_new<MyMenuButton>("Button");
    button_->add_theme_font_size_override("font_size", text_size::CAPTION);
    button_->set_custom_minimum_size({170, 86});
    button_->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    // CLAIM emits false and GO emits true; DONE emits nothing, even if a press gets through.
    button_->pressed.connect(this, [this] {
        if (state_ != State::DONE) pressed_button.emit(this, state_ == State::GO);
    });
}

void SevenDayTaskItem::show_ui(bool gained, int64_t current_num, const GameDRSevenDay& config,
                               const ItemConditionItem* condition_config) {
    // Compared by address, and before config_ is overwritten: a row shown again for the same task
    // keeps its reward cells, and only another task rebuilds them. The config must stay in place
    // while the row points at it.
    const bool new_task = config_ != &config;
    config_ = &config;
    const int64_t target = config.condition.num;
    // Claimed wins over the counter. With a target of 5, a count of 4 gives GO and 5 or more gives
    // CLAIM; a target of 0 can be claimed at once.
    state_ = gained ? State::DONE : current_num >= target ? State::CLAIM : State::GO;
    points_->set_text(std::to_string(config.point));
    const auto* text = service<Text>(*this);
    const std::string name = condition_config && text ? text->tr(condition_config->name) : "";
    text_->set_text(Utils::task_text_format(name, target));
    // Caps 7 of 5 at "5/5", and a claimed task reads full whatever its counter says.
    const int64_t shown = gained ? target : std::min(target, current_num);
    // At least 1, so a target of 0 does not leave the bar with an empty range.
    bar_->set_max(static_cast<double>(std::max<int64_t>(target, 1)));
    bar_->set_value(static_cast<double>(shown));
    progress_text_->set_text(std::to_string(shown) + "/" + std::to_string(target));
    if (new_task) {
        for (engine::Node* old : reward_->get_children()) old->queue_free();
        for (RewardItem* cell : reward_cells::add_cells(
                 *reward_, {{config.exchange.id, config.exchange.num}}, true, false))
            cell->set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    // Both arrays are indexed by State, so their order must follow CLAIM, GO, DONE, and a new
    // state needs an entry in each.
    const char* labels[] = {"MENU_CLAIM", "SEVEN_DAY_GO", "SEVEN_DAY_DONE"};
    const engine::Color fills[] = {CLAIM_FILL, GO_FILL, DONE_FILL};
    const auto index = static_cast<size_t>(state_);
    button_->set_text(labels[index]);
    button_->add_theme_stylebox_override("normal", panel_look::board(fills[index], 10));
    // Set on every call, as a row reused after a claimed task has to become pressable again.
    button_->set_disabled(state_ == State::DONE);
}

}  // namespace game
