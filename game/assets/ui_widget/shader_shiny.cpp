/*
 * Advances a material's `effect_offset` each frame while sweeps remain, and holds it still while
 * the picture is hidden.
 */
#include "game/assets/ui_widget/shader_shiny.h"

#include "engine/render/material.h"

namespace game {

ShaderShiny::ShaderShiny(std::string name)
    : engine::TextureRect(std::move(name)), shine_(std::make_shared<engine::Material>()) {
    shine_->set_param("effect_offset", -0.7);
    set_material(shine_);
}

void ShaderShiny::play_shiny(int times, double p_interval, double p_speed) {
    loop_times = times;
    interval = p_interval;
    speed = p_speed;
}

void ShaderShiny::_process(double delta) {
    if (loop_times == 0 || !is_visible_in_tree()) return;
    // The frame that ends the last sweep still runs the lines below, leaving the offset back near
    // -0.7.
    if (shiny_delta >= interval) {
        --loop_times;
        shiny_delta = 0;
    }
    shiny_delta += delta;
    shine_->set_param("effect_offset", -0.7 + shiny_delta * speed);
}

}  // namespace game
