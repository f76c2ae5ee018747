/*
 * Lays children out one after another along one axis, for both rows and columns. The minimum size
 * is summed from the children, and the sort then hands out the real length in three steps: collect
 * the minimums, share the free space among expanding children, and place everybody. along and
 * across pick the coordinate, so one piece of code serves both directions.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double along(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
double across(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

BoxContainer::BoxContainer(std::string name, bool vertical)
    : Container(std::move(name)), vertical_(vertical) {
    set_theme_types({"BoxContainer"});
}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

Vector2 BoxContainer::_get_minimum_size() const {
    const double sep = get_theme_constant("separation");
    double length = 0, width = 0;
    size_t count = 0;
    for_each_layout_child([&](const Control* c) {
        Vector2 m = c->get_combined_minimum_size();
        length += along(m, vertical_);
        width = std::max(width, across(m, vertical_));
        ++count;
    });
    // The count is unsigned, so count - 1 would wrap for an empty box. Three children of 10, 20
    // and 30 with a separation of 4 need 60 + 8 = 68.
    if (count > 0) length += sep * static_cast<double>(count - 1);
    return vertical_ ? Vector2{width, length} : Vector2{length, width};
}

void BoxContainer::_sort_children() {
    // sorted_ and slots_ run in parallel: index i means the same child in both.
    std::vector<Control*>& children = sorted_;
    children.clear();
    for_each_layout_child([&children](Control* c) { children.push_back(c); });
    if (children.empty()) return;
    const double sep = get_theme_constant("separation");
    const double total = along(get_size(), vertical_);
    const double width = across(get_size(), vertical_);

    std::vector<Slot>& slots = slots_;
    slots.clear();
    double used = sep * static_cast<double>(children.size() - 1);
    double ratio_sum = 0;
    for (const Control* c : children) {
        double m = along(c->get_combined_minimum_size(), vertical_);
        bool expand = (vertical_ ? c->get_v_size_flags() : c->get_h_size_flags()) & SIZE_EXPAND;
        slots.push_back({m, m, expand});
        used += m;
        if (expand) ratio_sum += c->get_stretch_ratio();
    }

    // Expanding children share the free space by ratio; one whose share is below its minimum
    // keeps its minimum, and the rest share again without it.
    double free = total - used;
    bool any_expand = ratio_sum > 0 && free > 0;
    if (any_expand) {
        // Shares are whole lengths, not additions to the minimum, so the expanding children's
        // minimums go back into the pool. With a length of 300, no separation, equal ratios and
        // minimums of 200 and 10, free is 90 and the pool 300; the first child's share of 150 is
        // too small, so it takes 200 and the second gets the remaining 100.
        double pool = free;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].expand) pool += slots[i].min;
        bool settled = false;
        while (!settled && ratio_sum > 0) {
            settled = true;
            for (size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].expand) continue;
                double share = pool * children[i]->get_stretch_ratio() / ratio_sum;
                if (share < slots[i].min) {
                    slots[i].expand = false;
                    pool -= slots[i].min;
                    ratio_sum -= children[i]->get_stretch_ratio();
                    settled = false;
                    break;
                }
                slots[i].final = share;
            }
        }
    }

    double at = 0;
    // Alignment matters only when no child takes up the free space. When the children need more
    // than the box has, they start at 0 and run over the end.
    if (!any_expand && free > 0) {
        if (alignment_ == Alignment::CENTER) at = std::floor(free / 2);
        if (alignment_ == Alignment::END) at = free;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // Both edges are rounded rather than the length, so neighbours meet without gaps. Three
        // shares of 33.33 in 100 have edges at 0, 33, 67 and 100, thus lengths of 33, 34 and 33.
        double len = std::round(at + slots[i].final) - std::round(at);
        Rect2 cell =
            vertical_ ? Rect2(0, std::round(at), width, len) : Rect2(std::round(at), 0, len, width);
        fit_child_in_rect(children[i], cell);
        at += slots[i].final + sep;
    }
}

}  // namespace engine
