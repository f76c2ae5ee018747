/*
 * Covers the viewport with a vignette texture chosen by the material's multiplier and tinted by
 * color. Internal processing, switched on in the constructor, queues a redraw at every step, so
 * _draw reads the multiplier afresh.
 */
#include "engine/scene2d/vignette.h"

#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/textures.h"

namespace engine {

Vignette::Vignette(std::string name) : CanvasItem(std::move(name)) { set_process_internal(true); }

double Vignette::get_multiplier() const {
    // Without a material, or without that parameter, the value is the clear limit, at which _draw
    // stops.
    return get_material() ? get_material()->get_number("multiplier", Textures::VIGNETTE_CLEAR)
                          : Textures::VIGNETTE_CLEAR;
}

void Vignette::process_internal(double) { queue_redraw(); }  // follows the material

void Vignette::_draw(DrawList& draw) {
    if (!is_inside_tree()) return;
    const double multiplier = get_multiplier();
    if (multiplier >= Textures::VIGNETTE_CLEAR) return;  // a clear screen needs no full-screen draw
    Vector2 screen = require<Screen>().get_viewport_size();
    draw.texture_rect(require<Textures>().vignette(multiplier), Rect2({}, screen), color);
}

}  // namespace engine
