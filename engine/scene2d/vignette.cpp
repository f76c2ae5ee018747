#include "engine/scene2d/vignette.h"

#include "engine/engine.h"
#include "engine/render/material.h"

namespace engine {

Vignette::Vignette(std::string name) : CanvasItem(std::move(name)) { set_process_internal(true); }

double Vignette::get_multiplier() const {
    return get_material() ? get_material()->get_number("multiplier", 0.8) : 0.8;
}

void Vignette::process_internal(double) { queue_redraw(); }  // follows the material

void Vignette::_draw(DrawList& draw) {
    if (!is_inside_tree()) return;
    Vector2 screen = engine().display().get_viewport_size();
    draw.texture_rect(engine().textures().vignette(get_multiplier()), Rect2({}, screen), color);
}

}  // namespace engine
