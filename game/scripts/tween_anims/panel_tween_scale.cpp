/*
 * Shrinks the parent control to nothing, then gives one tween two scale steps, an overshoot and a
 * settle.
 */
#include "game/scripts/tween_anims/panel_tween_scale.h"

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/ui/control.h"

namespace game {

engine::Task<> PanelTweenScale::pop_in() {
    co_await engine::wait_idle_frame(this);
    auto* control = dynamic_cast<engine::Control*>(get_parent());
    if (!control) co_return;
    // Half the size is the centre: a 200 by 100 control scales about (100, 50).
    control->set_pivot_offset(control->get_size() / 2);
    control->set_scale({0, 0});
    auto tween = control->create_tween();
    auto scale_to = [&tween, control](engine::Vector2 to, double seconds) {
        tween->tween_property<engine::Vector2>(
            control, [control] { return control->get_scale(); },
            [control](const engine::Vector2& s) { control->set_scale(s); }, to, seconds);
    };
    scale_to({1.1, 1.1}, 0.1);
    scale_to({1, 1}, 0.05);
}

}  // namespace game
