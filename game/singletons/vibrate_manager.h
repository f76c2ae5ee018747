#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/math/vector2.h"

namespace game {

// The global service of the phone's vibration, for set durations, while the player's setting
// "vibrate" is on. One vibration at a time: a request while one is under way is dropped, not
// queued. The engine makes the device vibrate, or logs the request off a phone. It keeps working
// while the tree is paused.
class VibrateManager : public engine::Node {
public:
    VibrateManager();

    bool vibrateing = false;  // a vibration is under way

    void vibrate(int duration_ms = 100);
    void vibrate_short() { vibrate(50); }
    void vibrate_medium() { vibrate(250); }
    void vibrate_long() { vibrate(500); }
    void vibrate_very_long() { vibrate(1000); }

    // The run connects the player's damage to this: every hit gives a short vibration.
    void _on_player_took_damage(engine::Node* unit, int64_t value,
                                engine::Vector2 knockback_direction, double knockback_amount,
                                bool is_crit, bool is_miss, double effect_scale, int64_t hit_type);
    // The run connects every enemy's damage to this; enemies' hits do not vibrate.
    void _on_unit_took_damage(engine::Node* unit, int64_t value,
                              engine::Vector2 knockback_direction, double knockback_amount,
                              bool is_crit, bool is_miss, double effect_scale, int64_t hit_type);

protected:
    void _ready() override;

private:
    bool setting_on() const;
    void _on_timer_timeout() { vibrateing = false; }

    engine::Timer* timer_ = nullptr;
};

}  // namespace game
