/*
 * Stacks items upward from the bottom edge of a list and lets a drag move that list inside a
 * clipping window. The list needs its height from init_items before add_item runs, because each
 * item is placed from that height. The running total kept by add_item then decides whether the
 * window scrolls and how far.
 */
#include "game/custom_components/scroll_view_d2u.h"

#include <algorithm>

#include "engine/input/input_event.h"

namespace game {

ContainerD2U::ContainerD2U(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::PASS);
}

void ContainerD2U::init_items(double item_size_y, int item_count) {
    // Three items of 100 with a separation of 10 give 100 * 3 + 10 * 2 = 320.
    set_size({get_size().x, item_size_y * item_count + item_v_separation * (item_count - 1)});
}

void ContainerD2U::add_item(engine::Control* item, bool /*legible_unique_name*/) {
    if (!item) return;
    if (item->get_parent() != this) {
        if (auto* parent = item->get_parent()) {
            auto owned = parent->remove_child(item);
            add_child(std::move(owned));
        }
    }
    item_total_size_y += item->get_size().y;
    // The total already includes this item, so the result is its top edge: in a list 300 high,
    // items of 100 land at 200, 100 and 0.
    item->set_position({item->get_position().x, get_size().y - item_total_size_y});
}

ScrollViewD2U::ScrollViewD2U(std::string name) : engine::Control(std::move(name)) {
    set_clip_contents(true);
}

ContainerD2U* ScrollViewD2U::container() const {
    return get_child_count() > 0 ? dynamic_cast<ContainerD2U*>(get_child(0)) : nullptr;
}

bool ScrollViewD2U::can_scroll() const {
    const ContainerD2U* list = container();
    return enable_scroll && list && list->item_total_size_y > get_size().y;
}

void ScrollViewD2U::move_to(double y) {
    ContainerD2U* list = container();
    // The height of the items that stick out above the list's own top edge. Items totalling 500 in
    // a list of 300 give 200, and moving the list down by 200 brings the topmost item to the
    // window's top. When the list is taller than its items this is negative, so the bounds below
    // are ordered by min and max, as std::clamp requires.
    const double top = list->item_total_size_y - list->get_size().y;
    list->set_position(
        {list->get_position().x, std::clamp(y, std::min(0.0, top), std::max(0.0, top))});
}

void ScrollViewD2U::scroll_to_bottom() {
    if (can_scroll()) move_to(0);
}

void ScrollViewD2U::scroll_to_top() {
    if (!can_scroll()) return;
    const ContainerD2U* list = container();
    move_to(list->item_total_size_y - list->get_size().y);
}

void ScrollViewD2U::_gui_input(engine::InputEvent& event) {
    if (!can_scroll()) return;
    if (const auto* press = event.as<engine::MouseButtonEvent>()) {
        isDrag = press->pressed;
        startPos = press->position.y;
        return;
    }
    if (const auto* motion = event.as<engine::MouseMotionEvent>(); motion && isDrag) {
        move_to(container()->get_position().y + motion->position.y - startPos);
        // Renewed on every motion, so the next one adds only its own step: a drag from 50 over 60
        // to 75 moves the list by 10, then by 15.
        startPos = motion->position.y;
    }
}

}  // namespace game
