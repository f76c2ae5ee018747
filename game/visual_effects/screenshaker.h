#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "game/entities/units/stats.h"
#include "game/singletons/frame_setting.h"

namespace game {

class Unit;

// Shakes its parent camera ("Camera/Screenshaker"): a shake moves the camera's offset to a
// random point of the square from (0, 0) to (intensity, intensity) every frame while it lasts.
// The setting "screenshake" off turns it off; a new shake replaces the current one only when
// both its intensity and its duration are greater, so two shakes of one frame keep the first.
class Screenshaker : public engine::Node {
public:
    static constexpr double SHAKE_DURATION = 0.1;
    static constexpr double PLAYER_HIT_INTENSITY = 5;
    static constexpr double UNIT_HIT_MAX_INTENSITY = 3;

    Screenshaker() : engine::Node("Screenshaker") { set_process(true); }

    // 5 px for any hit on the player that was not dodged.
    void _on_player_took_damage(Unit* unit, int64_t value, engine::Vector2 knockback_direction,
                                double knockback_amount, bool is_crit, bool is_miss,
                                double effect_scale, HitType hit_type);
    // A third of the damage, at most 3 px.
    void _on_unit_took_damage(Unit* unit, int64_t value, engine::Vector2 knockback_direction,
                              double knockback_amount, bool is_crit, bool is_miss,
                              double effect_scale, HitType hit_type);
    void shake(double intensity, double duration);
    double intensity() const { return intensity_; }
    double duration() const { return duration_; }

protected:
    void _process(double delta) override;

private:
    double intensity_ = 0;
    double duration_ = 0;
    FrameSetting screenshake_{"screenshake"};
    // Visual chance of its own, so that shaking never changes the fight's random draws.
    engine::RandomNumberGenerator rng_;
};

}  // namespace game
