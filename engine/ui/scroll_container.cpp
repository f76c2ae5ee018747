/*
 * Keeps one child at a clamped offset and moves it by drag, wheel or code. _sort_children decides
 * which bars show and records view_ and content_; get_max_scroll derives the range from these, so
 * clamping follows the last layout. _intercept_pointer scrolls at once as a drag moves and adds
 * the motion to frame_drag_, which _process turns into velocity_ each frame. Release either lets
 * _process coast on that velocity or emits scroll_ended straight away.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/draw_list.h"
#include "engine/ui/style_box.h"

namespace engine {
namespace {

constexpr double WHEEL_STEP = 80;
constexpr double FRICTION = 4;     // per second, of the coasting speed
constexpr double STOP_SPEED = 30;  // units per second
constexpr double MIN_GRABBER = 24;

// Index 0 is horizontal and 1 vertical, as in modes_ and bars_. This overload returns a reference
// so that one component can be assigned in place.
double& axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
double axis(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_theme_types({"ScrollContainer"});
    set_clip_contents(true);
    set_intercepts_pointer(true);
    set_mouse_filter(MouseFilter::STOP);
}

void ScrollContainer::set_horizontal_scroll_mode(ScrollMode mode) {
    modes_[0] = mode;
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::set_vertical_scroll_mode(ScrollMode mode) {
    modes_[1] = mode;
    update_minimum_size();
    queue_sort();
}

Control* ScrollContainer::content() const {
    auto children = layout_children();
    return children.empty() ? nullptr : children.front();
}

// Zero on an axis where the content fits; content 500 long in a view of 200 can scroll by 300.
Vector2 ScrollContainer::get_max_scroll() const {
    return {std::max(content_.x - view_.x, 0.0), std::max(content_.y - view_.y, 0.0)};
}

// A DISABLED axis is forced to 0, so callers may pass a movement on both axes without checking the
// modes.
void ScrollContainer::set_scroll(Vector2 scroll) {
    Vector2 max = get_max_scroll();
    scroll = {scrolls(0) ? std::clamp(scroll.x, 0.0, max.x) : 0.0,
              scrolls(1) ? std::clamp(scroll.y, 0.0, max.y) : 0.0};
    if (scroll == scroll_) return;
    scroll_ = scroll;
    if (Control* c = content()) c->set_position({-scroll_.x, -scroll_.y});
    queue_redraw();
}

// An axis that scrolls asks for no room, since the content may exceed it. The other axis must hold
// the content whole, plus the crossing bar, which is counted only when it is ALWAYS there.
Vector2 ScrollContainer::_get_minimum_size() const {
    Control* c = content();
    Vector2 m = c ? c->get_combined_minimum_size() : Vector2{};
    const double bar = get_theme_constant("scroll_bar_width");
    Vector2 out;
    if (!scrolls(0)) out.x = m.x + (modes_[1] == ScrollMode::ALWAYS ? bar : 0);
    if (!scrolls(1)) out.y = m.y + (modes_[0] == ScrollMode::ALWAYS ? bar : 0);
    return out;
}

void ScrollContainer::_sort_children() {
    Control* c = content();
    if (!c) return;
    const Vector2 size = get_size();
    const Vector2 min = c->get_combined_minimum_size();
    const double bar = get_theme_constant("scroll_bar_width");
    auto shown = [&](int a, double room) {
        return modes_[a] == ScrollMode::ALWAYS ||
               (modes_[a] == ScrollMode::AUTO && axis(min, a) > room);
    };
    // Each bar takes room from the other axis, so the vertical one is tested again once the
    // horizontal one shows. With size 200x100, bars of 10 and content 205x95, the height fits at
    // first, 205 > 200 brings the horizontal bar, then 95 > 90 brings the vertical one. The view
    // becomes 190x90.
    bars_[1] = shown(1, size.y);
    bars_[0] = shown(0, size.x - (bars_[1] ? bar : 0));
    if (!bars_[1] && bars_[0]) bars_[1] = shown(1, size.y - bar);
    view_ = {std::max(size.x - (bars_[1] ? bar : 0), 0.0),
             std::max(size.y - (bars_[0] ? bar : 0), 0.0)};
    // Content smaller than the view is stretched to fill it. A DISABLED axis gets exactly the
    // view's size, which makes its maximum scroll 0.
    content_ = {scrolls(0) ? std::max(min.x, view_.x) : view_.x,
                scrolls(1) ? std::max(min.y, view_.y) : view_.y};
    Vector2 max = get_max_scroll();
    // Content that shrank or a view that grew can leave the old offset out of range, so it is
    // pulled back before the child is placed.
    scroll_ = {std::clamp(scroll_.x, 0.0, max.x), std::clamp(scroll_.y, 0.0, max.y)};
    c->set_rect(Rect2({-scroll_.x, -scroll_.y}, content_));
    queue_redraw();
}

void ScrollContainer::_draw(DrawList& draw) {
    if (auto style = get_theme_stylebox("bg")) style->draw(draw, {{}, get_size()});
    const double bar = get_theme_constant("scroll_bar_width");
    const Color track = get_theme_color("scroll_bar_color");
    const Color grabber = get_theme_color("scroll_grabber_color");
    for (int a = 0; a < 2; ++a) {
        // bars_ dates from the last sort, so the mode is checked too in case it has changed since.
        if (!bars_[a] || modes_[a] == ScrollMode::NEVER || modes_[a] == ScrollMode::DISABLED)
            continue;
        const double length = axis(view_, a);
        const double full = std::max(axis(content_, a), 1.0);
        // The grabber takes the same share of the track as the view does of the content: a view of
        // 200 over 800 gives 50, and scrolled 300 of 600 it sits at 75. The inner min keeps the
        // clamp's bounds in order when the track is shorter than MIN_GRABBER.
        const double knob =
            std::clamp(length * length / full, std::min(MIN_GRABBER, length), length);
        const double max = axis(get_max_scroll(), a);
        const double at = max > 0 ? axis(scroll_, a) / max * (length - knob) : 0;
        Rect2 strip = a == 1 ? Rect2(view_.x, 0, bar, length) : Rect2(0, view_.y, length, bar);
        Rect2 thumb = a == 1 ? Rect2(view_.x, at, bar, knob) : Rect2(at, view_.y, knob, bar);
        draw.rect(strip, track);
        draw.rect(thumb, grabber);
    }
}

bool ScrollContainer::_intercept_pointer(InputEvent& event) {
    if (const auto* mb = event.as<MouseButtonEvent>()) {
        if (mb->button == MouseButton::WHEEL_UP || mb->button == MouseButton::WHEEL_DOWN) {
            if (!mb->pressed) return false;
            // The wheel turns the vertical axis unless that is DISABLED, and only then the
            // horizontal one.
            const int a = scrolls(1) ? 1 : 0;
            if (!scrolls(a) || axis(get_max_scroll(), a) <= 0) return false;
            Vector2 to = scroll_;
            axis(to, a) += mb->button == MouseButton::WHEEL_UP ? -WHEEL_STEP : WHEEL_STEP;
            stop_coasting();
            set_scroll(to);
            return true;
        }
        if (mb->button != MouseButton::LEFT) return false;
        // A press only arms tracking and returns false, so it can still serve as a click on the
        // child beneath.
        if (mb->pressed) {
            stop_coasting();
            tracking_ = true;
            dragging_ = false;
            press_ = last_ = mb->position;
            velocity_ = frame_drag_ = {};
            return false;
        }
        tracking_ = false;
        if (!dragging_) return false;
        dragging_ = false;
        if (velocity_.length() > STOP_SPEED) {
            coasting_ = true;
            set_process(true);
        } else {
            scroll_ended.emit();
        }
        return true;
    }
    const auto* mm = event.as<MouseMotionEvent>();
    if (!mm || !tracking_) return false;
    if (!dragging_) {
        // The larger component picks the axis, ties going to vertical, and only that axis is held
        // against the dead zone. With 12, a move of (5, 13) starts a vertical drag.
        Vector2 moved = mm->position - press_;
        const bool vertical = std::fabs(moved.y) >= std::fabs(moved.x);
        const int a = vertical ? 1 : 0;
        if (std::fabs(axis(moved, a)) <= deadzone_ || !scrolls(a) || axis(get_max_scroll(), a) <= 0)
            return false;
        dragging_ = true;
        // Restarting from here keeps the content from jumping by the distance spent crossing the
        // dead zone.
        last_ = mm->position;
        set_process(true);
        scroll_started.emit();
        return true;
    }
    Vector2 step = mm->position - last_;
    last_ = mm->position;
    // Several motions may arrive within one frame, so they are summed until _process reads them.
    frame_drag_ += step;
    set_scroll(scroll_ - step);
    return true;
}

void ScrollContainer::_process(double delta) {
    if (dragging_) {
        // Averages the old velocity with this frame's: 8 units in 0.016 s is 500 per second,
        // giving 250 from rest and 375 a frame later. Frames without motion halve it, so a pointer
        // held still before release does not fling the content.
        if (delta > 0) velocity_ = velocity_ * 0.5 + frame_drag_ * (0.5 / delta);
        frame_drag_ = {};
        return;
    }
    if (!coasting_) {
        set_process(false);
        return;
    }
    Vector2 before = scroll_;
    // Velocity follows the pointer, hence the subtraction, as in dragging.
    set_scroll(scroll_ - velocity_ * delta);
    velocity_ = velocity_ * std::exp(-FRICTION * delta);
    // An unchanged offset means the clamp has stopped the movement at an end, so coasting stops
    // there too.
    if (velocity_.length() < STOP_SPEED || scroll_ == before) {
        stop_coasting();
        scroll_ended.emit();
    }
}

void ScrollContainer::stop_coasting() {
    if (!coasting_) return;
    coasting_ = false;
    velocity_ = {};
}

void ScrollContainer::scroll_to_show(Control* control) {
    Control* c = content();
    if (!c || !control || !c->is_ancestor_of(control)) return;
    // Measured in the content's own space, the corners do not depend on the present scroll offset.
    Transform2D to_content =
        c->get_global_transform().affine_inverse() * control->get_global_transform();
    Vector2 a = to_content.xform({}), b = to_content.xform(control->get_size());
    Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 to = scroll_;
    for (int k = 0; k < 2; ++k) {
        // The far edge is handled first so that the near edge wins when the control is larger than
        // the view. In a view of 100, a control from 150 to 300 first asks for 200, then settles
        // at 150.
        if (axis(hi, k) > axis(to, k) + axis(view_, k)) axis(to, k) = axis(hi, k) - axis(view_, k);
        if (axis(lo, k) < axis(to, k)) axis(to, k) = axis(lo, k);
    }
    set_scroll(to);
}

void ScrollContainer::ensure_control_visible(Control* control) {
    scroll_to_show(control);
    if (!is_inside_tree()) return;
    // A handle is kept across the frame instead of the raw pointer, and scroll_to_show returns
    // early on null.
    Handle<Control> target(control);
    get_tree()->process_frame.connect(
        this, [this, target] { scroll_to_show(target.get()); }, CONNECT_ONE_SHOT);
}

}  // namespace engine
