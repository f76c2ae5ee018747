/*
 * Tilts another control to and fro while a red-point count is above 0. Entering the tree builds a
 * paused, looping tween and only then registers with the manager, because registering reports the
 * count at once through `on_num_modify_action`, which plays or stops that tween. Leaving the tree
 * unregisters first, then kills the tween.
 */
#include "game/singletons/red_point/red_point_notify.h"

#include <numbers>

#include "engine/core/tween.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/service_access.h"

namespace game {

void RedPointNotify::_enter_tree() {
    auto* shaken = get_node_as<engine::Control>(path);
    shaken_ = engine::Handle<engine::Control>(shaken);
    if (shaken) {
        shaken->set_pivot_offset(shaken->get_size() * 0.5);
        shake_ = create_tween();
        const double tilt = WIGGLE_DEGREES * std::numbers::pi / 180.0;
        auto get = [shaken] { return shaken->get_rotation(); };
        auto set = [shaken](const double& radians) { shaken->set_rotation(radians); };
        // One wiggle is four steps of 0.04 s, so three take 0.48 s; with the rest a loop lasts
        // 1.813 s.
        for (int i = 0; i < WIGGLES; ++i) {
            for (double to : {tilt, 0.0, -tilt, 0.0})
                shake_->tween_property<double>(shaken, get, set, to, WIGGLE_STEP);
        }
        shake_->tween_interval(REST);
        shake_->set_loops(0);
        shake_->pause();
    }
    if (auto* red_points = service<RedPointManager>(*this))
        red_points->register_red_point(key, this);
}

void RedPointNotify::_exit_tree() {
    if (auto* red_points = service<RedPointManager>(*this))
        red_points->unregister_red_point(key, this);
    if (shake_) shake_->kill();
    shake_.reset();
}

bool RedPointNotify::is_shaking() const { return shake_ && shake_->is_running(); }

void RedPointNotify::on_num_modify_action(const RedPointInfo& info) {
    if (!shake_) return;
    if (info.point_num > 0) {
        if (!shake_->is_running()) shake_->play();
        return;
    }
    if (!shake_->is_running()) return;
    shake_->stop();
    // Stopping can leave the control mid-tilt, so it is set upright here.
    if (engine::Control* shaken = shaken_.get()) shaken->set_rotation(0);
}

}  // namespace game
