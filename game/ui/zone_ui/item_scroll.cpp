/*
 * Turns touch and mouse input into a glide of the whole row, then settles one item in the centre.
 * Drags only set the velocity; step, run each frame from _process, moves the items, slows them and
 * keeps selected_index up to date. Once the finger is up, snap hands the last stretch to a tween
 * in slide_all, which ends with scroll_end. The tween and step write the same item positions, so a
 * press or a new slide kills the running tween first.
 */
#include "game/ui/zone_ui/item_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/input/input_event.h"

namespace game {

namespace {

// The speed of a finger's move when two arrive in one frame.
constexpr double FRAME_SECONDS = 1.0 / 60;

}  // namespace

ItemScroll::ItemScroll(std::string name) : engine::Control(std::move(name)) {
    set_clip_contents(true);
    set_mouse_filter(engine::MouseFilter::STOP);
}

void ItemScroll::_ready() { set_process(true); }

engine::Control* ItemScroll::add_child_item(std::unique_ptr<engine::Control> item) {
    engine::Control* added = add_child(std::move(item));
    // The row takes its spacing from the latest item and its centre from the control's current
    // size, so the size must be set before items are added. With a width of 928 and items 400
    // wide, _start_pos.x is 264 and the third item lands at 1064.
    _child_rect_size = added->get_size();
    _start_pos = (get_size() - _child_rect_size) / 2;
    added->set_pivot_offset(_child_rect_size / 2);
    added->set_mouse_filter(engine::MouseFilter::IGNORE);
    added->set_position(
        {_start_pos.x + static_cast<double>(_items.size()) * _child_rect_size.x, _start_pos.y});
    _items.push_back(added);
    rescale();
    return added;
}

void ItemScroll::set_current_index(int64_t index) {
    if (_items.empty()) return;
    if (slide_) slide_->kill();
    selected_index = std::clamp<int64_t>(index, 0, static_cast<int64_t>(_items.size()) - 1);
    for (size_t i = 0; i < _items.size(); ++i) {
        const double offset = static_cast<double>(static_cast<int64_t>(i) - selected_index);
        _items[i]->set_position({_start_pos.x + offset * _child_rect_size.x, _start_pos.y});
    }
    rescale();
}

bool ItemScroll::is_snapping() const { return slide_ && slide_->is_running(); }

// Each tween step places the items from their saved starts, not from the last frame, so rounding
// does not add up: from 264 with dx -400, t = 0.5 gives 64.
void ItemScroll::slide_all(double dx, double seconds) {
    if (slide_) slide_->kill();
    std::vector<double> from;
    from.reserve(_items.size());
    for (const engine::Control* item : _items) from.push_back(item->get_position().x);
    slide_ = create_tween();
    slide_->tween_property<double>(
        this, [] { return 0.0; },
        [this, from, dx](const double& t) {
            for (size_t i = 0; i < _items.size() && i < from.size(); ++i)
                _items[i]->set_position({from[i] + dx * t, _start_pos.y});
            rescale();
        },
        1.0, seconds);
    slide_->tween_callback(
        [this] {
            _is_scrolling = false;
            scroll_end.emit();
        },
        this);
}

void ItemScroll::move_next() {
    if (selected_index + 1 >= static_cast<int64_t>(_items.size())) return;
    ++selected_index;
    slide_all(-_child_rect_size.x, MOVE_SECONDS);
}

// ---- input -----------------------------------------------------------------------------------

void ItemScroll::_gui_input(engine::InputEvent& event) {
    if (!touchable) return;
    if (const auto* touch = event.as<engine::TouchEvent>()) {
        on_touch(touch->position);
    } else if (const auto* drag = event.as<engine::DragEvent>()) {
        // The first drag of a gesture, or a second one in the same frame, has no usable time gap
        // and is taken as one frame long: 10 pixels then count as 600 per second.
        const double dt =
            last_drag_at_ >= 0 && clock_ > last_drag_at_ ? clock_ - last_drag_at_ : FRAME_SECONDS;
        last_drag_at_ = clock_;
        on_drag(drag->relative, drag->relative / dt);
    } else if (const auto* button = event.as<engine::MouseButtonEvent>()) {
        if (button->button != engine::MouseButton::LEFT) return;
        // A mouse has no touch of its own.
        if (!button->emulated) on_touch(button->position);
        last_drag_at_ = -1;
        on_pointer_button(button->pressed);
    } else if (const auto* motion = event.as<engine::MouseMotionEvent>()) {
        // A finger's moves come as drags; a held mouse drags as a finger would.
        const bool held =
            (motion->button_mask & engine::mouse_button_bit(engine::MouseButton::LEFT));
        if (motion->emulated || !held) return;
        const double dt =
            last_drag_at_ >= 0 && clock_ > last_drag_at_ ? clock_ - last_drag_at_ : FRAME_SECONDS;
        last_drag_at_ = clock_;
        on_drag(motion->relative, motion->relative / dt);
    } else {
        return;
    }
    event.set_handled();
}

void ItemScroll::on_touch(engine::Vector2 position) { touch_pos_ = position; }

void ItemScroll::on_drag(engine::Vector2 relative, engine::Vector2 speed) {
    if (std::fabs(relative.x) <= DRAG_THRESHOLD) return;
    const double before = std::fabs(_velocity.x);
    _velocity = speed * 2;
    if (before < min_velocity_x && std::fabs(_velocity.x) > min_velocity_x && !_is_scrolling) {
        _is_scrolling = true;
        scroll_start.emit();
    }
}

void ItemScroll::on_pointer_button(bool pressed) {
    if (pressed) {
        _snapable = false;
        // A finger on the cards holds them where they are.
        if (slide_ && slide_->is_running()) slide_->kill();
        return;
    }
    _snapable = true;
    // A faster row is left to step, which snaps it when it has slowed down. A plain tap also snaps
    // here, so scroll_end can come without a scroll_start.
    if (std::fabs(_velocity.x) <= min_velocity_x) snap();
}

// ---- gliding ---------------------------------------------------------------------------------

void ItemScroll::_process(double delta) {
    clock_ += delta;
    step(delta);
}

bool ItemScroll::can_move(int direction) const {
    if (_items.empty()) return false;
    // The items move as one, so the last tells where the row is: with three 400-wide items and a
    // start of 264 it ranges from 1064 (first centred) to 264 (last centred).
    const double last = _items.back()->get_position().x;
    const double count = static_cast<double>(_items.size());
    if (direction > 0) return last < _start_pos.x + (count - 1) * _child_rect_size.x;
    return last > _start_pos.x;
}

void ItemScroll::step(double delta) {
    if (_items.empty()) return;
    const int direction = _velocity.x > 0 ? 1 : -1;
    // Zero speed counts as leftward, so a row resting on its last item comes here every frame;
    // snap does nothing then because _snapable is false.
    if (!can_move(direction)) {
        _velocity = {};
        snap();
        return;
    }
    const double speed = std::fabs(_velocity.x);
    if (speed <= min_velocity_x) return;
    move_items(_velocity.x * delta);
    // At 1200 pixels per second a frame of 0.02 s moves the row 24 pixels and leaves 1180; the
    // floor of 0 keeps the braking from reversing it.
    const double slower = std::max(0.0, speed - _accelerated * delta);
    _velocity.x = direction * slower;
    update_selected();
    if (slower <= min_velocity_x) {
        _velocity = {};
        snap();
    }
}

void ItemScroll::move_items(double dx) {
    for (engine::Control* item : _items)
        item->set_position({item->get_position().x + dx, _start_pos.y});
    rescale();
}

void ItemScroll::rescale() {
    if (!is_gallery || _child_rect_size.x <= 0) return;
    for (engine::Control* item : _items) {
        const double away = std::fabs(item->get_position().x - _start_pos.x);
        // With 400-wide items and min_scale 0.6, an item 100 away gets 1 - 0.25 * 0.4 = 0.9; from
        // 400 on it stays at 0.6.
        const double scale =
            1 - (std::min(away, _child_rect_size.x) / _child_rect_size.x) * (1 - min_scale);
        item->set_scale({scale, scale});
    }
}

void ItemScroll::update_selected() {
    for (size_t i = 0; i < _items.size(); ++i) {
        const double away = std::fabs(_items[i]->get_position().x - _start_pos.x);
        // At exactly half a width two neighbours tie and neither qualifies, so the old selection
        // stands.
        if (away >= _child_rect_size.x / 2) continue;
        const auto index = static_cast<int64_t>(i);
        if (index != selected_index) {
            selected_index = index;
            selected_changed.emit(index);
        }
        return;
    }
}

void ItemScroll::snap() {
    if (!_snapable || _items.empty()) return;
    // Cleared first, so the calls step makes each frame cannot restart the slide.
    _snapable = false;
    update_selected();
    const auto index = static_cast<size_t>(
        std::clamp<int64_t>(selected_index, 0, static_cast<int64_t>(_items.size()) - 1));
    slide_all(_start_pos.x - _items[index]->get_position().x, SNAP_SECONDS);
}

}  // namespace game
