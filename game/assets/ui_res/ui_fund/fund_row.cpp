/*
 * Builds and repaints one row of the growth fund. The constructor makes the nodes and _ready()
 * fills in the level text and rewards, while show_level(), show_gained() and show_lock() store
 * state flags and repaint the cells through refresh_cell(). The same flags decide in
 * on_cell_pressed() between a tip and claim_pressed. Methods count columns from 1, the arrays from
 * 0. The row records no claim itself: its owner answers the signal and calls refresh_gained().
 */
#include "game/assets/ui_res/ui_fund/fund_row.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/scripts/gen/config_records.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

constexpr double MARK_HEIGHT = 44;
constexpr engine::Color GREY{0.333, 0.333, 0.333, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};
// Indexed from 0 in the order exchange() maps columns 1 to 3: free, first paid, second paid track.
constexpr const char* COLUMN_NODES[] = {"free", "fund_1", "fund_2"};

}  // namespace

FundRow::FundRow(const GameDRFund& config)
    : engine::HBoxContainer("Row" + std::to_string(config.id)), _config(&config) {
    add_theme_constant_override("separation", SEPARATION);
    auto* marker = add_new<engine::VBoxContainer>("Control");
    marker->set_custom_minimum_size({LEVEL_WIDTH, CELL_SIZE});
    marker->set_alignment(engine::BoxContainer::Alignment::CENTER);
    line_ = marker->add_new<engine::ColorRect>("line", panel_look::ACCENT);
    line_->set_custom_minimum_size({LEVEL_WIDTH, 6});
    line_->hide();
    level_ = add_board_label(marker, "level_item", text_size::HINT, panel_look::TEXT);
    for (int c = 0; c < COLUMNS; ++c) {
        auto* cell = add_new<MyMenuButton>(COLUMN_NODES[c]);
        cell->set_custom_minimum_size({CELL_SIZE, CELL_SIZE});
        cell->add_theme_stylebox_override("normal", panel_look::board(panel_look::OUTLINE, 16));
        auto* item = cell->add_new<RewardItem>(true);
        item->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_TOP);
        // The item and the mark ignore the mouse so that a press on them reaches the cell button.
        item->set_mouse_filter(engine::MouseFilter::IGNORE);
        auto* mark = add_board_label(cell, "mark", text_size::TAG, panel_look::ACCENT);
        mark->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_WIDE);
        // Both offsets count from the cell's bottom edge: -44 to -8 leaves a strip 36 high.
        mark->set_offset(engine::Side::TOP, -MARK_HEIGHT);
        mark->set_offset(engine::Side::BOTTOM, -8);
        mark->set_auto_translate(true);
        mark->set_mouse_filter(engine::MouseFilter::IGNORE);
        // c is captured by value and becomes a column number: cells_[0] reports column 1.
        cell->pressed.connect(this, [this, c] { on_cell_pressed(c + 1); });
        cells_[c] = cell;
        items_[c] = item;
        marks_[c] = mark;
    }
}

void FundRow::_ready() {
    const auto* text = service<Text>(*this);
    const std::string level = std::to_string(_config->level);
    // Without the Text service the bare number is shown.
    level_->set_text(text ? text->text("FUND_LEVEL", {level}) : level);
    const auto* pictures = service<ResourceManager>(*this);
    for (int c = 1; c <= COLUMNS; ++c) {
        const ItemItemExchange* reward = exchange(c);
        if (!reward) {
            items_[c - 1]->hide();
            continue;
        }
        items_[c - 1]->show_item(
            pictures ? pictures->get_rewardIconTexture_by_reward_id(reward->id) : nullptr,
            std::to_string(reward->num), true);
    }
}

const ItemItemExchange* FundRow::exchange(int column) const {
    // A column other than 2 or 3 falls back to the free track, as in refresh_gained().
    const std::vector<ItemItemExchange>& track = column == 2   ? _config->fund_1
                                                 : column == 3 ? _config->fund_2
                                                               : _config->free;
    // Only the first exchange of a track is the row's reward.
    return track.empty() ? nullptr : &track.front();
}

engine::Button* FundRow::cell(int column) const { return cells_[column - 1]; }

bool FundRow::is_line_shown() const { return line_->is_visible(); }

void FundRow::show_level(int64_t player_level) {
    // A player exactly at the row's level is let in: a row of level 10 is locked at 9 and open at
    // 10.
    _level_lock = _config->level > player_level;
    for (int c = 1; c <= COLUMNS; ++c) refresh_cell(c);
}

void FundRow::show_gained(bool free, bool fund_1, bool fund_2) {
    gain_[0] = free;
    gain_[1] = fund_1;
    gain_[2] = fund_2;
    for (int c = 1; c <= COLUMNS; ++c) refresh_cell(c);
}

void FundRow::show_lock(bool free, bool fund_1, bool fund_2) {
    lock_[0] = free;
    lock_[1] = fund_1;
    lock_[2] = fund_2;
    for (int c = 1; c <= COLUMNS; ++c) refresh_cell(c);
}

void FundRow::show_line(bool show) { line_->set_visible(show); }

void FundRow::refresh_gained(int column) {
    // Column 3 sets gain_[2]; a column outside the paid two, such as 7, sets gain_[0]. Only that
    // one cell is repainted.
    gain_[(column == 2 || column == 3 ? column : 1) - 1] = true;
    refresh_cell(column == 2 || column == 3 ? column : 1);
}

void FundRow::refresh_cell(int column) {
    const int i = column - 1;
    items_[i]->set_modulate(_level_lock ? GREY : WHITE);
    cells_[i]->set_self_modulate(_level_lock ? GREY : WHITE);
    const char* mark = "";
    // Gained comes before locked here, while on_cell_pressed() tests the lock first. A cell that
    // is held back only by the level gets no mark, just the grey tint.
    if (gain_[i]) {
        mark = "FUND_MARK_GAINED";
    } else if (lock_[i]) {
        mark = "FUND_MARK_LOCKED";
    } else if (!_level_lock) {
        mark = "FUND_MARK_CLAIM";
    }
    marks_[i]->set_text(mark);
}

void FundRow::on_cell_pressed(int column) {
    const int i = column - 1;
    const char* tip = nullptr;
    if (lock_[i]) {
        tip = TIP_PURCHASE;
    } else if (_level_lock) {
        tip = TIP_LEVEL_LOCK;
    } else if (gain_[i]) {
        tip = TIP_GAINED;
    }
    if (tip) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr(tip));
        return;
    }
    // The cell is open to claim, but an empty track has no reward to give, so the press passes
    // without tip or signal.
    if (!exchange(column)) return;
    claim_pressed.emit(_config->id, column);
}

}  // namespace game
