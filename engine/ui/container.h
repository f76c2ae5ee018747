#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

// A control that places its child controls itself, following their minimum sizes and size
// flags. Sorting is queued (for the end of the step) whenever the container's size, a child's
// minimum size, size flags or visibility, or the set of children changes; after moving children
// around with move_child, call `queue_sort`. Children that are hidden take no part.
class Container : public Control {
public:
    explicit Container(std::string name = "Container");

    void queue_sort();
    bool is_sort_queued() const { return sort_queued_; }
    // Places the child in `rect`: filling it along an axis with SIZE_FILL, else at its
    // minimum size at the start, middle or end of it.
    void fit_child_in_rect(Control* child, const Rect2& rect);

    // Emitted after each sort.
    Signal<> sort_children;

protected:
    virtual void _sort_children() {}
    // The visible child controls, in order.
    std::vector<Control*> layout_children() const;
    // Calls `visit` with each of them, in order, keeping no list: for the passes that run often.
    template <class Visit>
    void for_each_layout_child(Visit&& visit) const {
        for (size_t i = 0; i < get_child_count(); ++i) {
            auto* c = dynamic_cast<Control*>(get_child(i));
            if (c && c->is_visible()) visit(c);
        }
    }
    // The largest minimum size among them, on each axis.
    Vector2 largest_child_minimum() const;
    void _size_changed() override { queue_sort(); }
    void enter_tree_internal() override;

private:
    friend class Control;
    void child_layout_changed();
    void sort_now();

    bool sort_queued_ = false;
};

}  // namespace engine
