#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/math/vector2.h"

namespace engine {
class BaseButton;
class Control;
class Label;
}  // namespace engine

namespace game {

// The few motions every screen shares: a panel's pop in and out, an item's pop in (one after
// another in a row) and shrink away, a button's pressed scale, a number counting up. Each
// builds one tween sequence bound to the animated control, so it ends when the control is freed.
// Scale steps are linear.
class TweenManager : public engine::Node {
public:
    // How long the pop-in takes before its pivot goes back, whatever its own duration.
    static constexpr double PANEL_SHOW_SETTLE = 0.15;
    // The count-up waits for the flying icons to reach the top bar first.
    static constexpr double NUMBER_DELAY = 1.5;
    static constexpr double NUMBER_DURATION = 0.5;

    TweenManager() : engine::Node("TweenManager") { set_process_mode(engine::ProcessMode::ALWAYS); }

    // Grows the panel about its centre from its scale to 1.05 x `source_scale` in two thirds of
    // `duration`, settling at `source_scale` in the last third; PANEL_SHOW_SETTLE seconds after
    // the call the pivot goes back to `source_pivot_offset` (when the panel still exists) and
    // `tween_completed` is emitted.
    void do_panel_show(engine::Control* panel, engine::Vector2 source_scale = {1, 1},
                       engine::Vector2 source_pivot_offset = {0, 0}, double duration = 0.15);
    // To 1.1 in a third of `duration`, then to `target_scale`; callers wait for its end.
    std::shared_ptr<engine::Tween> do_panel_hide(engine::Control* panel,
                                                 engine::Vector2 target_scale = {0, 0},
                                                 double duration = 0.15);
    // The item at scale 0 at once, then after `delay` seconds to 1.3 in 0.2 s and to 1 in 0.1 s.
    std::shared_ptr<engine::Tween> do_item_scale(engine::Control* item, double delay);
    // The same pop appended to a sequence: items joined in one sequence pop one after another.
    void join_item_scale(engine::Tween& sequence, engine::Control* item, double delay);
    // To 0 in 0.15 s, then `callback` (when `callback_node` still exists).
    void do_item_scale_zero(engine::Control* item, engine::Node* callback_node,
                            std::function<void()> callback);
    void do_button_down(engine::BaseButton* btn, engine::Vector2 target_scale);
    // Shows `start_num` at once, then after NUMBER_DELAY counts to `end_num` in whole numbers
    // over NUMBER_DURATION; `format` holds one "%s" for the number. Callers that start a new
    // count on the same label stop the old one first.
    std::shared_ptr<engine::Tween> do_number_increase(engine::Label* label, int64_t start_num,
                                                      int64_t end_num,
                                                      std::string_view format = "%s");

    engine::Signal<> tween_completed;
};

}  // namespace game
