/*
 * Animates controls by chaining timed steps into tween sequences: scale changes go through one
 * small helper, and the count-up rewrites a label's text. Methods that return the sequence let the
 * caller wait on it, while the panel pop-in returns nothing and reports its end by a signal that a
 * separate timer sets off. A null control makes a call do nothing, and the returning methods then
 * give null, so check before waiting.
 */
#include "game/singletons/tween_manager.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"

namespace game {

namespace {

using engine::Control;
using engine::Vector2;

void scale_to(engine::Tween& sequence, Control* control, Vector2 to, double seconds) {
    sequence.tween_property<Vector2>(
        control, [control] { return control->get_scale(); },
        [control](const Vector2& s) { control->set_scale(s); }, to, seconds);
}

// The centre is worked out when the sequence reaches this step, not when it is built, so a size
// that changes in between still counts.
void pivot_to_centre(engine::Tween& sequence, Control* control) {
    sequence.tween_callback([control] { control->set_pivot_offset(control->get_size() / 2); },
                            control);
}

}  // namespace

void TweenManager::do_panel_show(Control* panel, Vector2 source_scale, Vector2 source_pivot_offset,
                                 double duration) {
    // A null panel returns before the timer is made, so tween_completed is not emitted for that
    // call.
    if (!panel) return;
    panel->set_pivot_offset(panel->get_size() / 2);
    auto sequence = panel->create_tween();
    scale_to(*sequence, panel, source_scale * 1.05, duration * 0.6667);
    scale_to(*sequence, panel, source_scale, duration * 0.3333);
    // The panel may be freed before the timer fires, so the closure asks a handle instead of using
    // the raw pointer. The signal goes out either way.
    engine::Handle<Control> kept(panel);
    auto settle = get_tree()->create_timer(PANEL_SHOW_SETTLE, this);
    settle->timeout.connect(this, [this, kept, source_pivot_offset] {
        if (Control* still = kept.get()) still->set_pivot_offset(source_pivot_offset);
        tween_completed.emit();
    });
}

std::shared_ptr<engine::Tween> TweenManager::do_panel_hide(Control* panel, Vector2 target_scale,
                                                           double duration) {
    if (!panel) return nullptr;
    panel->set_pivot_offset(panel->get_size() / 2);
    auto sequence = panel->create_tween();
    scale_to(*sequence, panel, {1.1, 1.1}, duration * 0.333);
    scale_to(*sequence, panel, target_scale, duration * 0.667);
    return sequence;
}

std::shared_ptr<engine::Tween> TweenManager::do_item_scale(Control* item, double delay) {
    if (!item) return nullptr;
    auto sequence = item->create_tween();
    join_item_scale(*sequence, item, delay);
    return sequence;
}

void TweenManager::join_item_scale(engine::Tween& sequence, Control* item, double delay) {
    if (!item) return;
    // Done now and not as a step, so items further back in a shared sequence wait at scale 0. Two
    // items joined with a delay of 0.1 start to grow at 0.1 s and 0.5 s, as the first takes 0.1 +
    // 0.2 + 0.1.
    item->set_scale({0, 0});
    if (delay != 0) sequence.tween_interval(delay);
    pivot_to_centre(sequence, item);
    scale_to(sequence, item, {1.3, 1.3}, 0.2);
    scale_to(sequence, item, {1, 1}, 0.1);
}

void TweenManager::do_item_scale_zero(Control* item, engine::Node* callback_node,
                                      std::function<void()> callback) {
    if (!item) return;
    item->set_pivot_offset(item->get_size() / 2);
    auto sequence = item->create_tween();
    scale_to(*sequence, item, {0, 0}, 0.15);
    sequence->tween_callback(std::move(callback), callback_node);
}

void TweenManager::do_button_down(engine::BaseButton* btn, Vector2 target_scale) {
    if (btn) btn->set_scale(target_scale);
}

std::shared_ptr<engine::Tween> TweenManager::do_number_increase(engine::Label* label,
                                                                int64_t start_num, int64_t end_num,
                                                                std::string_view format) {
    if (!label) return nullptr;
    // Copied because the closure runs long after the call, when the viewed text may be gone.
    const std::string pattern(format);
    auto show = [label, pattern](int64_t n) { label->set_text(engine::vformat(pattern, {n})); };
    show(start_num);
    auto sequence = label->create_tween();
    sequence->tween_interval(NUMBER_DELAY);
    // The tween runs on doubles and llround shows the nearest whole number: counting from 0 to 10,
    // a value of 3.6 reads 4.
    sequence->tween_method<double>([show](const double& v) { show(std::llround(v)); },
                                   static_cast<double>(start_num), static_cast<double>(end_num),
                                   NUMBER_DURATION);
    return sequence;
}

}  // namespace game
