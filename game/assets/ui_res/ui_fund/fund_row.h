#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace engine {
class Button;
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class MyMenuButton;
class RewardItem;
struct GameDRFund;
struct ItemItemExchange;

// One line of the growth fund: the row's level and, in three columns, the first reward of its
// free track and of each paid track. A cell shows its reward, a lock while its track is unbought,
// a grey cover while the player's level is below the row's, and a mark once claimed. A press on
// a cell that cannot be claimed answers with a tip, in this order: the track is unbought, the
// level is too low, it was claimed; one that can be claimed emits `claim_pressed` with the row
// id and the column (1 free, 2 and 3 the paid tracks).
class FundRow : public engine::HBoxContainer {
public:
    static constexpr const char* TIP_PURCHASE = "FUND_TIP_PURCHESE";
    static constexpr const char* TIP_LEVEL_LOCK = "FUND_TIP_LEVEL_LOCK";
    static constexpr const char* TIP_GAINED = "FUND_TIP_GAINED";
    static constexpr int COLUMNS = 3;
    // The widths of the level marker and of a column, and the gap between them.
    static constexpr double LEVEL_WIDTH = 150;
    static constexpr double CELL_SIZE = 220;
    static constexpr int SEPARATION = 16;

    // `config` is a row of App's tables, which outlive every screen.
    explicit FundRow(const GameDRFund& config);

    const GameDRFund& config() const { return *_config; }
    // The column's reward: the first exchange of its track's list; null for an empty list.
    const ItemItemExchange* exchange(int column) const;

    void show_level(int64_t player_level);
    void show_gained(bool free, bool fund_1, bool fund_2);
    void show_lock(bool free, bool fund_1, bool fund_2);
    void show_line(bool show);
    void refresh_gained(int column);

    bool is_level_locked() const { return _level_lock; }
    bool is_locked(int column) const { return lock_[column - 1]; }
    bool is_gained(int column) const { return gain_[column - 1]; }
    engine::Button* cell(int column) const;
    engine::Label* level_label() const { return level_; }
    bool is_line_shown() const;

    engine::Signal<int64_t, int> claim_pressed;

protected:
    void _ready() override;

private:
    void on_cell_pressed(int column);
    void refresh_cell(int column);

    const GameDRFund* _config;
    bool _level_lock = true;
    bool lock_[COLUMNS] = {false, true, true};
    bool gain_[COLUMNS] = {};
    engine::Label* level_ = nullptr;
    engine::ColorRect* line_ = nullptr;
    MyMenuButton* cells_[COLUMNS] = {};
    RewardItem* items_[COLUMNS] = {};
    engine::Label* marks_[COLUMNS] = {};
};

}  // namespace game
