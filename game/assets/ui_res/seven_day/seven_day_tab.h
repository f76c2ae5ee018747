#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace engine {
class TextureRect;
}  // namespace engine

namespace game {

// A day tab of the seven-day event: "Day n", picked or not, locked until its day (a locked
// tab ignores presses) and a red dot while a task of its day waits to be claimed.
class SevenDayTab : public MyMenuButton {
public:
    explicit SevenDayTab(int64_t index);

    void show_select_state(bool selected);
    void show_lock_state(bool locked);
    void show_red_point_state(bool shown);

    int64_t index() const { return index_; }
    bool locking() const { return locking_; }
    bool selected() const { return selected_; }
    engine::TextureRect* lock_icon() const { return lock_; }
    engine::TextureRect* red_dot() const { return dot_; }

    engine::Signal<int64_t> select_tab;

protected:
    void _ready() override;

private:
    int64_t index_ = 0;
    bool locking_ = false;
    bool selected_ = false;
    engine::TextureRect* lock_ = nullptr;
    engine::TextureRect* dot_ = nullptr;
};

}  // namespace game
