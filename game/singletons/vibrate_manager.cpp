/*
 * Turns vibration requests into timed device vibrations: an accepted request raises a busy flag
 * and starts a one-shot timer, and later requests are dropped until the timeout lowers the flag.
 */
#include "game/singletons/vibrate_manager.h"

#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

VibrateManager::VibrateManager() : engine::Node("VibrateManager") {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void VibrateManager::_ready() {
    timer_ = add_new<engine::Timer>("Timer");
    timer_->one_shot = true;
    timer_->timeout.connect(this, &VibrateManager::_on_timer_timeout);
}

bool VibrateManager::setting_on() const {
    const auto* progress = service<ProgressData>(*this);
    // The setting's default is on.
    return !progress || progress->settings.get("vibrate", true).to_bool();
}

void VibrateManager::vibrate(int duration_ms) {
    // The flag is raised only after these checks pass, so a refused request never leaves it set
    // with no timeout to lower it.
    if (duration_ms <= 0 || vibrateing || !setting_on()) return;
    vibrateing = true;
    // Dividing by a double keeps short durations: 50 ms gives 0.05 s, not 0.
    timer_->start(duration_ms / 1000.0);
    engine_of(*this).vibration().vibrate(duration_ms);
}

void VibrateManager::_on_player_took_damage(engine::Node*, int64_t, engine::Vector2, double, bool,
                                            bool, double, int64_t) {
    vibrate_short();
}

void VibrateManager::_on_unit_took_damage(engine::Node*, int64_t, engine::Vector2, double, bool,
                                          bool, double, int64_t) {}

}  // namespace game
