#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/mastery_manager.h"

namespace engine {
class ColorRect;
class Label;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class MyTextureButton;
class ShaderShiny;

// One talent node on the talent page: its plate (bright once bought, grey before), the talent's
// picture (clear once bought, shaded under a lock before), what it teaches, its price while it
// is for sale, the mark of a node the player can buy now, and on the last low node of a row the
// level that opens the row. Pressing the plate emits `item_pressed` with the node's place in its
// chain; the page decides what follows. Its looks only show: the page and the mastery service
// decide and pay.
//
// Made by the talent page for each node of its two chains, and freed with it.
class MasteryItem : public engine::Control {
public:
    static constexpr double PLATE = 150;
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 170;
    static constexpr double GROW = 1.144;
    static constexpr double SHINE_TIME = 0.333;

    explicit MasteryItem(bool low_item);

    const bool lowItem;
    int64_t idx = 0;       // place in its chain, 0 at the bottom
    int64_t levelIdx = 0;  // place within its table row
    MasteryNode node;
    const ItemMasteryItem* masteryItemConfig = nullptr;
    int64_t exchange_num = 0;
    int64_t consume_num = 0;
    bool is_gained = false;
    bool can_gain = false;     // the row's level is reached
    bool last_gained = false;  // for sale: not bought, level reached, the node below bought
    bool level_last = false;   // the last node of its row (low chain only)
    bool enough_consume = false;

    void showItem(int64_t chain_index, const MasteryNode& chain_node,
                  const ItemMasteryItem* talent);
    void set_state(bool last_of_row, bool gained, bool level_reached, bool reachable, bool enough);
    // Redraws everything from the state.
    void ShowUI();
    void Set_texture();
    // The line across the page at this node: the player's level has reached this row.
    void show_line(bool show);
    bool check_gain() const { return !is_gained && can_gain && last_gained; }
    // The purchase's show: only for a node for sale, which then counts as bought; after `wait`
    // seconds the plate swells and settles over `t` and 1.5 `t`, and a shine sweeps the
    // picture. Whether it started.
    bool gain_Item(double wait, double t);
    // Presses the plate as a tap does (the tutorial's finger).
    void call_pressed();

    engine::Signal<int64_t> item_pressed;

    MyTextureButton* button() const { return button_; }
    engine::TextureRect* icon() const;
    engine::TextureRect* lock() const { return lock_; }
    engine::TextureRect* can_gain_mark() const { return mark_; }
    engine::Label* talent_label() const { return talent_label_; }
    engine::Control* price_row() const { return price_row_; }
    engine::Label* price_label() const { return price_label_; }
    engine::Control* level_badge() const { return badge_; }
    engine::Label* level_label() const { return badge_label_; }
    engine::ColorRect* line() const { return line_; }

protected:
    void _ready() override;

private:
    engine::Task<> play_gain(double wait, double t);

    MyTextureButton* button_ = nullptr;
    ShaderShiny* icon_ = nullptr;
    engine::TextureRect* lock_ = nullptr;
    engine::TextureRect* padlock_ = nullptr;
    engine::TextureRect* mark_ = nullptr;
    engine::Label* talent_label_ = nullptr;
    engine::Control* price_row_ = nullptr;
    engine::TextureRect* price_icon_ = nullptr;
    engine::Label* price_label_ = nullptr;
    engine::Control* badge_ = nullptr;
    engine::Label* badge_label_ = nullptr;
    engine::ColorRect* line_ = nullptr;
    std::shared_ptr<engine::Tween> grow_;
};

}  // namespace game
