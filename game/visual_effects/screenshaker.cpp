#include "game/visual_effects/screenshaker.h"

#include "engine/engine.h"
#include "engine/scene2d/camera2d.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

namespace game {

void Screenshaker::shake(double intensity, double duration) {
    const auto* progress = service<ProgressData>(*this);
    if (progress && !progress->settings.get("screenshake").to_bool()) return;
    if (intensity <= intensity_ || duration <= duration_) return;
    intensity_ = intensity;
    duration_ = duration;
}

void Screenshaker::_process(double delta) {
    auto* camera = dynamic_cast<engine::Camera2D*>(get_parent());
    if (!camera || duration_ <= 0) return;
    duration_ -= delta;
    if (duration_ <= 0) {
        camera->set_offset({0, 0});
        intensity_ = 0;
        duration_ = 0;
        return;
    }
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    camera->set_offset({rng.randf() * intensity_, rng.randf() * intensity_});
}

}  // namespace game
