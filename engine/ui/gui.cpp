/*
 * Routes input events to controls and tracks which control has the focus, the hover and the
 * pointer. gui_input() sorts events by type; the pointer handlers find a target with control_at()
 * or a stored capture, the key handler takes the focused control, and they hand over to deliver(),
 * which walks up the parents until the event is handled. Callbacks may hide, remove or delete
 * controls, so this state sits in handles that are changed before callbacks run and read again
 * afterwards. control_entered(), control_hidden() and control_exited() keep it, and the list that
 * control_at() searches, up to date.
 */
#include "engine/ui/gui.h"

#include <cmath>
#include <limits>

#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

bool is_pointer(const InputEvent& e) {
    switch (e.type()) {
        case InputEvent::Type::MOUSE_BUTTON:
        case InputEvent::Type::MOUSE_MOTION:
        case InputEvent::Type::TOUCH:
        case InputEvent::Type::DRAG: return true;
        default: return false;
    }
}

// A copy of a pointer event with its positions in the control's coordinates; null for other
// events, which need no change.
std::unique_ptr<InputEvent> localized(const InputEvent& e, const Control& c) {
    // Positions go through the whole inverse transform, relative movement only through its basis,
    // since a distance has no origin. For a control at (100, 50) drawn at scale 2, position (120,
    // 50) becomes (10, 0) and movement (4, 0) becomes (2, 0).
    const Transform2D to_local = c.get_screen_transform().affine_inverse();
    if (const auto* mb = e.as<MouseButtonEvent>()) {
        auto copy = std::make_unique<MouseButtonEvent>(*mb);
        copy->position = to_local.xform(mb->position);
        return copy;
    }
    if (const auto* mm = e.as<MouseMotionEvent>()) {
        auto copy = std::make_unique<MouseMotionEvent>(*mm);
        copy->position = to_local.xform(mm->position);
        copy->relative = to_local.basis_xform(mm->relative);
        return copy;
    }
    if (const auto* t = e.as<TouchEvent>()) {
        auto copy = std::make_unique<TouchEvent>(*t);
        copy->position = to_local.xform(t->position);
        return copy;
    }
    if (const auto* d = e.as<DragEvent>()) {
        auto copy = std::make_unique<DragEvent>(*d);
        copy->position = to_local.xform(d->position);
        copy->relative = to_local.basis_xform(d->relative);
        return copy;
    }
    return nullptr;
}

bool focusable(const Control* c) { return c && c->takes_focus_by_navigation(); }

// The control at the top of the chain of controls `c` belongs to.
const Control* top_control(const Control* c) {
    while (const Control* p = c->get_parent_control()) c = p;
    return c;
}

// Walks the tree parents first, through nodes that are no controls too, and keeps the focusable
// controls that share the top control `root`. `skip` is the control the focus would move away
// from.
void collect_focusable(Node* node, const Control* root, const Control* skip,
                       std::vector<Control*>& out) {
    auto* c = dynamic_cast<Control*>(node);
    if (c && c != skip && focusable(c) && top_control(c) == root) out.push_back(c);
    for (size_t i = 0; i < node->get_child_count(); ++i)
        collect_focusable(node->get_child(i), root, skip, out);
}

// Whether the item is drawn at all: it and every item and layer above it are visible.
bool drawn(const Node* node) {
    for (const Node* n = node; n; n = n->get_parent()) {
        if (const auto* item = dynamic_cast<const CanvasItem*>(n); item && !item->is_visible())
            return false;
        if (const auto* layer = dynamic_cast<const CanvasLayer*>(n); layer && !layer->is_visible())
            return false;
    }
    return true;
}

// Whether a clipping item in the control's chain of items cuts the point away.
bool clipped_at(const CanvasItem* item, Vector2 screen_position) {
    // Each clip rectangle is in its item's own coordinates, so the point is converted anew for
    // each item. The chain ends at the first parent that is no CanvasItem.
    for (const CanvasItem* a = item; a; a = dynamic_cast<const CanvasItem*>(a->get_parent())) {
        Rect2 clip;
        if (a->get_clip_rect(clip) &&
            !clip.has_point(a->get_screen_transform().affine_inverse().xform(screen_position)))
            return true;
    }
    return false;
}

// Where a control comes in the drawing: its canvas layer, then its z index, then tree order.
struct DrawOrder {
    int layer = 0;
    int z = 0;
};

// Whether `a` comes before `b` in tree order (a parent before its children).
bool before_in_tree(const Node* a, const Node* b) {
    // Lists both paths up to the root and strips the shared part from the root end. What is left
    // at i - 1 and j - 1 are siblings, whose indices decide: for root/1/0 and root/1/2 that
    // compares 0 with 2.
    std::vector<const Node*> pa, pb;
    for (const Node* n = a; n; n = n->get_parent()) pa.push_back(n);
    for (const Node* n = b; n; n = n->get_parent()) pb.push_back(n);
    size_t i = pa.size(), j = pb.size();
    while (i > 0 && j > 0 && pa[i - 1] == pb[j - 1]) {
        --i;
        --j;
    }
    if (i == 0) return true;  // `a` is above `b`
    if (j == 0) return false;
    return pa[i - 1]->get_index() < pb[j - 1]->get_index();
}

// The z index counts only within one layer, and tree order only when both are equal: layer 1 with
// z 0 comes after layer 0 with z 100.
bool drawn_before(const DrawOrder& oa, const Control* a, const DrawOrder& ob, const Control* b) {
    if (oa.layer != ob.layer) return oa.layer < ob.layer;
    if (oa.z != ob.z) return oa.z < ob.z;
    return before_in_tree(a, b);
}

// Calls `fn` with each control whose parent is no control.
template <class F>
void for_each_top_control(Node* node, const F& fn) {
    if (auto* c = dynamic_cast<Control*>(node); c && !c->get_parent_control()) {
        fn(c);
        return;
    }
    for (size_t i = 0; i < node->get_child_count(); ++i)
        for_each_top_control(node->get_child(i), fn);
}

struct Navigation {
    const char* action;
    Side side;
};
constexpr Navigation NAVIGATION[] = {{"ui_left", Side::LEFT},
                                     {"ui_right", Side::RIGHT},
                                     {"ui_up", Side::TOP},
                                     {"ui_down", Side::BOTTOM}};

}  // namespace

Gui::Gui(Display& display, const FileSystem& files, Log& log, std::filesystem::path font_dir)
    : display_(display), fonts_(files, log, std::move(font_dir)), theme_(Theme::make_default()) {}

Gui::~Gui() = default;

void Gui::attach(SceneTree* tree) {
    // Lets go of the former tree first, so that it no longer calls this object and a null argument
    // works as a plain detach.
    if (tree_) {
        tree_->set_gui_input_stage(nullptr);
        tree_->process_frame.disconnect(this, &Gui::check_viewport);
    }
    tree_ = tree;
    if (!tree_) return;
    tree_->set_gui_input_stage(this);
    tree_->process_frame.connect(this, &Gui::check_viewport);
    // Remembered now so that check_viewport() reacts only to later changes.
    viewport_size_ = display_.get_viewport_size();
}

void Gui::set_default_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    if (!tree_) return;
    for_each_top_control(tree_->root(), [](Control* c) { c->propagate_theme_changed(); });
}

// Connected to the tree's process_frame signal and compares sizes there, so the layout is redone
// only when the size differs from the last one seen.
void Gui::check_viewport() {
    Vector2 size = display_.get_viewport_size();
    if (size == viewport_size_ || !tree_) return;
    viewport_size_ = size;
    // The controls at the top of each chain lay themselves out again, and so their children.
    for_each_top_control(tree_->root(), [](Control* c) { c->apply_anchors(); });
}

// Searches controls_, which has no useful order, so each control that is hit is compared with the
// best so far and the one drawn last wins.
Control* Gui::control_at(Vector2 screen_position) const {
    Control* best = nullptr;
    DrawOrder best_order;
    const Transform2D& world = display_.get_canvas_transform();
    for (Control* c : controls_) {
        if (c->get_mouse_filter() == MouseFilter::IGNORE || !c->is_visible()) continue;
        // The cheap test first: most controls are nowhere near the pointer.
        const CanvasLayer* layer = c->canvas_layer_;
        const Transform2D screen =
            (layer ? layer->get_transform() : world) * c->get_global_transform();
        if (!c->has_point(screen.affine_inverse().xform(screen_position))) continue;
        if (!drawn(c) || clipped_at(c, screen_position)) continue;
        DrawOrder order{layer ? layer->get_layer() : 0, c->get_effective_z_index()};
        if (!best || drawn_before(best_order, best, order, c)) {
            best = c;
            best_order = order;
        }
    }
    return best;
}

void Gui::gui_input(InputEvent& event) {
    switch (event.type()) {
        case InputEvent::Type::MOUSE_BUTTON: pointer_button(event); break;
        case InputEvent::Type::MOUSE_MOTION: pointer_motion(event); break;
        case InputEvent::Type::TOUCH: touch(event); break;
        case InputEvent::Type::DRAG: drag(event); break;
        default: key(event); break;
    }
}

void Gui::pointer_button(InputEvent& event) {
    const auto& mb = *event.as<MouseButtonEvent>();
    Control* over = control_at(mb.position);
    // Wheel steps go to the control under the pointer even during a capture, and neither start a
    // capture nor count as held buttons.
    if (mb.button == MouseButton::WHEEL_UP || mb.button == MouseButton::WHEEL_DOWN) {
        deliver(over, event, true);
        return;
    }
    const uint32_t bit = mouse_button_bit(mb.button);
    if (mb.pressed) {
        // A further button pressed during a capture stays with the control that has it.
        if (!mouse_capture_) {
            mouse_capture_ = over;
            set_hovered(over);  // a finger arrives without moving there first
        }
        buttons_held_ |= bit;
        // Read back from the handle, as the hover callbacks may have hidden or removed the
        // control.
        Control* target = mouse_capture_.get();
        if (mb.button == MouseButton::LEFT) {
            // A click focuses only a control whose mode asks for it; anywhere else it takes the
            // focus away, and the keys go back to the game.
            if (target && target->takes_focus_by_click()) {
                target->grab_focus();
            } else {
                set_focus(nullptr);
            }
        }
        // The capture is read once more, because a focus callback may have hidden the control, and
        // control_hidden() then clears it.
        deliver(mouse_capture_.get(), event, true);
        return;
    }
    buttons_held_ &= ~bit;
    deliver(mouse_capture_ ? mouse_capture_.get() : over, event, true);
    // After left down, right down, left up, the right button's bit is still set, so the capture
    // lasts until that one is up too.
    if (buttons_held_ == 0) mouse_capture_ = nullptr;
    // A finger that leaves the screen leaves nothing under it.
    set_hovered(mb.emulated ? nullptr : control_at(mb.position));
}

void Gui::pointer_motion(InputEvent& event) {
    const auto& mm = *event.as<MouseMotionEvent>();
    if (Control* captured = mouse_capture_.get()) {
        // Only the control that has the pointer can be hovered meanwhile.
        const bool over =
            drawn(captured) &&
            captured->has_point(
                captured->get_screen_transform().affine_inverse().xform(mm.position)) &&
            !clipped_at(captured, mm.position);
        set_hovered(over ? captured : nullptr);
        deliver(captured, event, true);
        return;
    }
    Control* over = control_at(mm.position);
    set_hovered(over);
    deliver(over, event, true);
}

void Gui::touch(InputEvent& event) {
    const auto& t = *event.as<TouchEvent>();
    if (t.pressed) {
        Control* over = control_at(t.position);
        // A press on nothing is stored as well, as an empty handle, so that finger's later
        // movement reaches no control even when it slides over one.
        touch_capture_[t.index] = over;
        deliver(over, event, false);
        return;
    }
    auto it = touch_capture_.find(t.index);
    Control* target = it != touch_capture_.end() ? it->second.get() : control_at(t.position);
    // Erased before delivery, because callbacks can lead to control_exited(), which erases from
    // the same map and could invalidate the iterator.
    if (it != touch_capture_.end()) touch_capture_.erase(it);
    deliver(target, event, false);
}

void Gui::drag(InputEvent& event) {
    // Movement of a finger without an entry is dropped; control_exited() removes the entry when
    // the pressed control leaves the tree.
    auto it = touch_capture_.find(event.as<DragEvent>()->index);
    if (it != touch_capture_.end()) deliver(it->second.get(), event, false);
}

void Gui::key(InputEvent& event) {
    Control* focused = focus_.get();
    if (focused) deliver(focused, event, false);
    // Tests focus_ afresh, since the control may have given up the focus while handling the event.
    if (focus_ && !event.is_handled() && event.is_action_pressed("ui_cancel")) {
        set_focus(nullptr);  // what the focused control leaves of a cancel gives the keys back
        event.set_handled();
        return;
    }
    // Runs for handled events too, so that navigation_held_ keeps up with presses and releases.
    // With a stick, the first pressed event finds `held` false and moves the focus; further ones
    // find it true and do nothing until a released one resets it.
    for (const Navigation& nav : NAVIGATION) {
        if (!event.is_action(nav.action)) continue;
        bool& held = navigation_held_[nav.action];
        if (!event.is_action_pressed(nav.action, true)) {
            held = false;
            continue;
        }
        // Keys repeat by themselves; a stick or a button moves once per push.
        const bool fresh = !held || event.type() == InputEvent::Type::KEY;
        held = true;
        if (fresh && !event.is_handled() && focus_ && move_focus(nav.side)) event.set_handled();
    }
}

// Works in two passes. With `intercept` set, the first offers the event to the intercepting
// controls from the target upwards and ends the delivery if one takes it. The second gives it to
// the target and its parents in turn. Pointer events reach each control as a copy in its own
// coordinates, so a handled mark on the copy has to be carried over to `event`.
void Gui::deliver(Control* target, InputEvent& event, bool intercept) {
    if (!target) return;
    const bool pointer = is_pointer(event);
    if (intercept) {
        for (Control* c = target; c; c = c->get_parent_control()) {
            if (!c->intercepts_pointer_ || !c->can_process()) continue;
            auto local = localized(event, *c);
            Handle<Control> alive(c);
            if (c->_intercept_pointer(local ? *local : event)) {
                Control* captured = mouse_capture_.get();
                // The interceptor takes over the capture, so later motion goes to it, and the
                // former holder is told that its press is off. With no capture, as for a wheel
                // step over an unpressed control, none is made.
                if (captured && captured != c) {
                    mouse_capture_ = c;
                    captured->_pointer_cancelled();
                }
                event.set_handled();
                return;
            }
            // The loop needs `c` to find the next parent, so it stops when the callback has
            // deleted it.
            if (!alive) return;
        }
    }
    Handle<Control> at(target);
    while (Control* c = at.get()) {
        // Taken before the callbacks, so the walk goes on to the parent as it was even if the
        // control is moved meanwhile. If the parent is deleted, the handle is empty and the loop
        // ends.
        Handle<Control> parent(c->get_parent_control());
        if (!pointer || c->get_mouse_filter() != MouseFilter::IGNORE) {
            if (c->can_process()) {
                auto local = localized(event, *c);
                InputEvent& ev = local ? *local : event;
                // A callback may set off another delivery; putting the outer event back afterwards
                // keeps accept_current() marking the right one.
                InputEvent* outer = current_;
                current_ = &ev;
                Handle<Control> alive(c);
                c->gui_input.emit(ev);
                // Listeners of the signal come first and can keep the event from the control's own
                // handler by handling it.
                if (alive && !ev.is_handled()) c->_gui_input(ev);
                current_ = outer;
                if (ev.is_handled()) {
                    event.set_handled();
                    return;
                }
                if (!alive) return;
            }
            if (pointer && c->get_mouse_filter() == MouseFilter::STOP) {
                event.set_handled();
                return;
            }
        }
        at = parent;
    }
}

void Gui::accept_current() {
    if (current_) current_->set_handled();
}

void Gui::set_hovered(Control* control) {
    if (control && !control->can_process()) control = nullptr;
    Control* old = hovered_.get();
    if (old == control) return;
    // Stored before the callbacks, so that they see the new state. The exit callbacks may change
    // the hover again, hence the second test: without it, a control that is no longer hovered
    // would be told that the pointer had entered.
    hovered_ = control;
    if (old) {
        old->_mouse_exited();
        old->mouse_exited.emit();
    }
    if (control && hovered_.get() == control) {
        control->_mouse_entered();
        control->mouse_entered.emit();
    }
}

void Gui::set_focus(Control* control) {
    Control* old = focus_.get();
    if (old == control) return;
    // Keeps the order of set_hovered(): the new owner is stored, the old one told, and the new one
    // told only if it still has the focus.
    focus_ = control;
    if (old) {
        old->queue_redraw();
        old->_focus_exited();
        old->focus_exited.emit();
    }
    if (control && focus_.get() == control) {
        control->queue_redraw();
        control->_focus_entered();
        control->focus_entered.emit();
    }
}

bool Gui::move_focus(Side side) {
    Control* from = focus_.get();
    if (!from) return false;
    Control* next = from->get_focus_neighbor(side);
    // The neighbour the control gives for this side comes first; the search by position is the
    // fallback when that one is null or cannot take the focus.
    if (!focusable(next)) next = find_neighbor(from, side);
    if (!next) return false;
    next->grab_focus();
    return true;
}

Control* Gui::find_neighbor(Control* from, Side side) const {
    if (!tree_) return nullptr;
    std::vector<Control*> candidates;
    collect_focusable(tree_->root(), top_control(from), from, candidates);
    const Vector2 dir = side == Side::LEFT    ? Vector2{-1, 0}
                        : side == Side::RIGHT ? Vector2{1, 0}
                        : side == Side::TOP   ? Vector2{0, -1}
                                              : Vector2{0, 1};
    const Vector2 origin = from->get_screen_rect().center();
    Control* best = nullptr;
    double best_score = std::numeric_limits<double>::max();
    for (Control* c : candidates) {
        Vector2 v = c->get_screen_rect().center() - origin;
        double ahead = v.dot(dir);
        // Leaves out controls level with the starting centre or behind it, so that the focus moves
        // only in the direction asked for.
        if (ahead <= 1e-6) continue;
        // Straight ahead wins over nearer but off to the side.
        double score = ahead + 2 * std::fabs(v.cross(dir));
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

void Gui::control_hidden(Control* control) {
    if (focus_.get() == control) set_focus(nullptr);
    if (hovered_.get() == control) set_hovered(nullptr);
    if (mouse_capture_.get() == control) {
        // Cleared before the callback, which so finds the pointer already released.
        mouse_capture_ = nullptr;
        control->_pointer_cancelled();
    }
}

void Gui::control_entered(Control* control) {
    // The control remembers its place in controls_, so control_exited() needs no search. The two
    // must change together.
    control->gui_index_ = controls_.size();
    controls_.push_back(control);
}

void Gui::control_exited(Control* control) {
    const size_t i = control->gui_index_;
    if (i < controls_.size() && controls_[i] == control) {
        // Fills the gap with the last control rather than shifting the rest: of four controls,
        // when the one at 1 leaves, the one at 3 moves there and gets index 1. For the last
        // control itself this changes nothing before the pop.
        controls_[i] = controls_.back();
        controls_[i]->gui_index_ = i;
        controls_.pop_back();
    }
    if (focus_.get() == control) set_focus(nullptr);
    // Hover and capture are dropped here without the exit and cancel callbacks that
    // control_hidden() makes; only the loss of the focus is announced.
    if (hovered_.get() == control) hovered_ = nullptr;
    if (mouse_capture_.get() == control) mouse_capture_ = nullptr;
    std::erase_if(touch_capture_,
                  [control](const auto& entry) { return entry.second.get() == control; });
}

}  // namespace engine
