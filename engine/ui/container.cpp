/*
 * Gathers layout changes of child controls into one deferred sort and offers the helpers that
 * sorts are built from. A child's change reaches child_layout_changed, which renews the minimum
 * size up the chain of containers and queues a sort; subclasses place the children in
 * _sort_children.
 */
#include "engine/ui/container.h"

#include <algorithm>
#include <cmath>

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) {
    set_theme_types({"Container"});
    set_mouse_filter(MouseFilter::PASS);
}

void Container::queue_sort() {
    // The flag lets many changes before the deferred call share one sort.
    if (sort_queued_ || !is_inside_tree()) return;
    sort_queued_ = true;
    call_deferred([this] { sort_now(); });
}

void Container::sort_now() {
    // Cleared before sorting, so a change made during the sort can queue the next one.
    sort_queued_ = false;
    _sort_children();
    sort_children.emit();
}

void Container::child_layout_changed() {
    update_minimum_size();
    queue_sort();
}

void Container::enter_tree_internal() {
    Control::enter_tree_internal();
    // A flag left from an earlier stay in the tree would make queue_sort return without queueing.
    sort_queued_ = false;
    queue_sort();
}

std::vector<Control*> Container::layout_children() const {
    std::vector<Control*> out;
    for_each_layout_child([&out](Control* c) { out.push_back(c); });
    return out;
}

Vector2 Container::largest_child_minimum() const {
    Vector2 m;
    for_each_layout_child([&m](const Control* c) {
        Vector2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    });
    return m;
}

void Container::fit_child_in_rect(Control* child, const Rect2& rect) {
    Vector2 min = child->get_combined_minimum_size();
    Rect2 r = rect;
    const uint8_t h = child->get_h_size_flags(), v = child->get_v_size_flags();
    if (!(h & SIZE_FILL)) {
        r.size.x = min.x;
        // In a cell 100 wide, a child with a minimum of 30 moves by 70 for the end and 35 for the
        // centre. With both flags set, the end wins.
        if (h & SIZE_SHRINK_END) {
            r.position.x += rect.size.x - min.x;
        } else if (h & SIZE_SHRINK_CENTER) {
            r.position.x += std::floor((rect.size.x - min.x) / 2);
        }
    }
    if (!(v & SIZE_FILL)) {
        r.size.y = min.y;
        if (v & SIZE_SHRINK_END) {
            r.position.y += rect.size.y - min.y;
        } else if (v & SIZE_SHRINK_CENTER) {
            r.position.y += std::floor((rect.size.y - min.y) / 2);
        }
    }
    child->set_rect(r);
}

}  // namespace engine
