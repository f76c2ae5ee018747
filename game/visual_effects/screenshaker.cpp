/*
 * Turns damage reports into a short random camera offset. The two handlers only pick a strength
 * for `shake`, which stores it if it beats the current one; `_process` then counts the time down,
 * moves the parent camera and recentres it at the end.
 */
#include "game/visual_effects/screenshaker.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene2d/camera2d.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

void Screenshaker::_on_player_took_damage(Unit* /*unit*/, int64_t value,
                                          engine::Vector2 /*knockback_direction*/,
                                          double /*knockback_amount*/, bool /*is_crit*/,
                                          bool /*is_miss*/, double /*effect_scale*/,
                                          HitType /*hit_type*/) {
    if (value != 0) shake(PLAYER_HIT_INTENSITY, SHAKE_DURATION);
}

void Screenshaker::_on_unit_took_damage(Unit* /*unit*/, int64_t value,
                                        engine::Vector2 /*knockback_direction*/,
                                        double /*knockback_amount*/, bool /*is_crit*/,
                                        bool /*is_miss*/, double /*effect_scale*/,
                                        HitType /*hit_type*/) {
    // Damage 6 gives 2 and damage 9 or more gives 3; damage 0 gives 0, which `shake` refuses.
    shake(std::min(static_cast<double>(value) / 3, UNIT_HIT_MAX_INTENSITY), SHAKE_DURATION);
}

void Screenshaker::shake(double intensity, double duration) {
    if (!screenshake_.on(*this)) return;
    // Both handlers pass 0.1 s, so a stronger hit gets through only once the running shake has
    // lost some time.
    if (intensity <= intensity_ || duration <= duration_) return;
    intensity_ = intensity;
    duration_ = duration;
}

void Screenshaker::_process(double delta) {
    auto* camera = dynamic_cast<engine::Camera2D*>(get_parent());
    if (!camera || duration_ <= 0) return;
    duration_ -= delta;
    if (duration_ <= 0) {
        // Without this the camera would keep its last random offset, and a leftover intensity
        // would block weaker shakes later.
        camera->set_offset({0, 0});
        intensity_ = 0;
        duration_ = 0;
        return;
    }
    camera->set_offset({rng_.randf() * intensity_, rng_.randf() * intensity_});
}

}  // namespace game
