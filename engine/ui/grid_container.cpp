/*
 * Lays children out in a grid whose tracks (columns and rows) are sized from the children's
 * minimum sizes. The minimum size and the actual layout both start from measure(), so they agree
 * on the tracks; only the layout then hands out spare space with expand() and places each child in
 * its cell.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Tracks {
    std::vector<double> cols, rows;
    std::vector<bool> col_expand, row_expand;
};

Tracks measure(const std::vector<Control*>& children, int columns) {
    Tracks t;
    const size_t ncols = static_cast<size_t>(std::max(columns, 1));
    // Rounds up so that a part-filled last row counts: 5 children in 3 columns give (5 + 2) / 3 =
    // 2 rows.
    const size_t nrows = (children.size() + ncols - 1) / ncols;
    // With fewer children than columns, the unused columns get no track and so add no separation.
    t.cols.assign(std::min(ncols, children.size()), 0);
    t.col_expand.assign(t.cols.size(), false);
    t.rows.assign(nrows, 0);
    t.row_expand.assign(nrows, false);
    for (size_t i = 0; i < children.size(); ++i) {
        size_t c = i % ncols, r = i / ncols;
        Vector2 m = children[i]->get_combined_minimum_size();
        t.cols[c] = std::max(t.cols[c], m.x);
        t.rows[r] = std::max(t.rows[r], m.y);
        if (children[i]->get_h_size_flags() & SIZE_EXPAND) t.col_expand[c] = true;
        if (children[i]->get_v_size_flags() & SIZE_EXPAND) t.row_expand[r] = true;
    }
    return t;
}

double sum(const std::vector<double>& v, double sep) {
    double s = 0;
    for (double x : v) s += x;
    // An empty list is caught first, as size() - 1 would wrap around on an unsigned zero.
    return v.empty() ? 0 : s + sep * static_cast<double>(v.size() - 1);
}

// Shares what `total` leaves over the tracks marked to expand.
void expand(std::vector<double>& tracks, const std::vector<bool>& marks, double total, double sep) {
    double free = total - sum(tracks, sep);
    int n = static_cast<int>(std::count(marks.begin(), marks.end(), true));
    // Without spare room the tracks keep their minimums and may run past the container. Otherwise,
    // tracks of 20 and 30 with separation 10 in a width of 100 leave 40 for the marked ones.
    if (free <= 0 || n == 0) return;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (marks[i]) tracks[i] += free / n;
}

}  // namespace

GridContainer::GridContainer(std::string name) : Container(std::move(name)) {
    set_theme_types({"GridContainer"});
}

void GridContainer::set_columns(int columns) {
    columns_ = std::max(columns, 1);
    update_minimum_size();
    queue_sort();
}

Vector2 GridContainer::_get_minimum_size() const {
    Tracks t = measure(layout_children(), columns_);
    return {sum(t.cols, get_theme_constant("h_separation")),
            sum(t.rows, get_theme_constant("v_separation"))};
}

void GridContainer::_sort_children() {
    auto children = layout_children();
    if (children.empty()) return;
    const double hsep = get_theme_constant("h_separation"),
                 vsep = get_theme_constant("v_separation");
    Tracks t = measure(children, columns_);
    expand(t.cols, t.col_expand, get_size().x, hsep);
    expand(t.rows, t.row_expand, get_size().y, vsep);
    std::vector<double> xs(t.cols.size()), ys(t.rows.size());
    for (size_t c = 1; c < xs.size(); ++c) xs[c] = xs[c - 1] + t.cols[c - 1] + hsep;
    for (size_t r = 1; r < ys.size(); ++r) ys[r] = ys[r - 1] + t.rows[r - 1] + vsep;
    const size_t ncols = static_cast<size_t>(columns_);
    for (size_t i = 0; i < children.size(); ++i) {
        size_t c = i % ncols, r = i / ncols;
        // Rounds the edges and takes the size from them, so that neighbours meet without gaps:
        // three columns of 33.33 without separation have edges 0, 33, 67 and 100, and so widths
        // 33, 34 and 33.
        Rect2 cell(std::round(xs[c]), std::round(ys[r]),
                   std::round(xs[c] + t.cols[c]) - std::round(xs[c]),
                   std::round(ys[r] + t.rows[r]) - std::round(ys[r]));
        fit_child_in_rect(children[i], cell);
    }
}

}  // namespace engine
