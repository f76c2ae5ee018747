/*
 * Ages a flash by the frame time and turns its share of DURATION into scale and opacity. At the
 * end `done_` latches and the signals go out once; a reused flash then stays idle until `restart`
 * clears that state.
 */
#include "game/visual_effects/hit_effect/hit_effect.h"

#include <algorithm>

#include "engine/core/easing.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace game {

HitEffect::HitEffect(std::string name) : engine::Sprite(std::move(name)) { set_process(true); }

void HitEffect::_enter_tree() {
    engine::Sprite::_enter_tree();
    if (!get_texture() && !picture.empty())
        set_texture(engine_of(*this).resources().load_as<engine::Texture>(picture));
    show_at(0.0);
}

void HitEffect::restart() {
    elapsed_ = 0.0;
    done_ = false;
}

void HitEffect::show_at(double progress) {
    const double eased =
        engine::ease(engine::TransitionType::QUAD, engine::EaseType::OUT, progress);
    // At half time the quadratic ease-out gives 0.75, so an effect scale of 1 yields 0.5 + 0.7 *
    // 0.75 = 1.025, while the alpha falls linearly to 0.5.
    const double scale = effect_scale * (START_SCALE + (END_SCALE - START_SCALE) * eased);
    set_scale({scale, scale});
    engine::Color tint = get_modulate();
    tint.a = 1.0 - progress;
    set_modulate(tint);
}

void HitEffect::_process(double delta) {
    if (done_) return;
    elapsed_ += delta;
    show_at(std::min(1.0, elapsed_ / DURATION));
    if (elapsed_ < DURATION) return;
    // Set before the signals, so a handler that calls `restart` straight away is not overruled.
    done_ = true;
    destroyed.emit();
    if (reused) {
        finished.emit(this);
    } else {
        queue_free();
    }
}

}  // namespace game
