/*
 * Waits one idle frame, then makes the parent control transparent and tweens its alpha to 1; a
 * parent that is no control is left alone.
 */
#include "game/scripts/tween_anims/panel_tween_fade.h"

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/ui/control.h"

namespace game {

engine::Task<> PanelTweenFade::fade_in() {
    co_await engine::wait_idle_frame(this);
    auto* control = dynamic_cast<engine::Control*>(get_parent());
    if (!control) co_return;
    // The tint becomes white as well, replacing any colour set before.
    control->set_modulate({1, 1, 1, 0});
    auto tween = control->create_tween();
    tween->tween_property<double>(
        control, [control] { return control->get_modulate().a; },
        [control](const double& a) {
            control->set_modulate({1, 1, 1, a});
        },
        1.0, anim_duration);
}

}  // namespace game
