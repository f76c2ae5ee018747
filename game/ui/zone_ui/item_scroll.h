#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Tween;
}

namespace game {

// A swipe carousel of items of one size in a row, the selected one centred. A drag sets the
// glide speed (twice the finger's); the cards glide, slowing by `_accelerated` pixels per
// second each second, and once the finger is lifted and the speed is down to
// `min_velocity_x` the card nearest the centre snaps there in 0.3 s. The row stops at its
// ends: the first card cannot go right of the centre, nor the last left of it. While
// `is_gallery` the cards shrink with their distance from the centre, to `min_scale` one card
// away. The input operations are public, for the screens' tests and the pilot.
class ItemScroll : public engine::Control {
public:
    static constexpr double min_velocity_x = 5;
    static constexpr double DRAG_THRESHOLD = 2;
    static constexpr double SNAP_SECONDS = 0.3;
    static constexpr double MOVE_SECONDS = 0.5;

    explicit ItemScroll(std::string name = "ItemScroll");

    double _accelerated = 1000;
    bool is_gallery = true;
    bool touchable = true;
    double min_scale = 0.6;
    int64_t selected_index = 0;

    // Takes the item into the row, after the others.
    engine::Control* add_child_item(std::unique_ptr<engine::Control> item);
    // Centres the item at `index` at once; no signal.
    void set_current_index(int64_t index);
    // Glides one item on in 0.5 s when one follows the selected one, then `scroll_end`.
    void move_next();
    // Does nothing: the screens only move forward.
    void move_prev() {}

    // ---- input, as the platform delivers it
    void on_touch(engine::Vector2 position);
    // A finger's move by `relative` at `speed` pixels per second.
    void on_drag(engine::Vector2 relative, engine::Vector2 speed);
    void on_pointer_button(bool pressed);
    // One frame of gliding.
    void step(double delta);
    // Moves the selected item to the centre (only once the finger is lifted).
    void snap();

    const std::vector<engine::Control*>& items() const { return _items; }
    engine::Vector2 velocity() const { return _velocity; }
    engine::Vector2 start_pos() const { return _start_pos; }
    bool is_scrolling() const { return _is_scrolling; }
    bool is_snapping() const;

    engine::Signal<> scroll_start;
    engine::Signal<> scroll_end;
    engine::Signal<int64_t> selected_changed;

protected:
    void _ready() override;
    void _process(double delta) override;
    void _gui_input(engine::InputEvent& event) override;

private:
    bool can_move(int direction) const;
    void move_items(double dx);
    void rescale();
    void update_selected();
    void slide_all(double dx, double seconds);

    std::vector<engine::Control*> _items;
    engine::Vector2 _start_pos;
    engine::Vector2 _child_rect_size;
    engine::Vector2 _velocity;
    engine::Vector2 touch_pos_;
    bool _snapable = false;
    bool _is_scrolling = false;
    double clock_ = 0;
    double last_drag_at_ = -1;
    std::shared_ptr<engine::Tween> slide_;
};

}  // namespace game
