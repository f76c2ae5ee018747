/*
 * Wraps a NinePatch as a control: the setters write into the patch and queue a redraw, and drawing
 * stretches it over the control's whole size. The minimum size depends on the margins alone, so
 * just the margin setters ask for it again.
 */
#include "engine/ui/nine_patch_rect.h"

#include "engine/render/texture.h"

namespace engine {

NinePatchRect::NinePatchRect(std::string name) : Control(std::move(name)) {
    set_theme_types({"NinePatchRect"});
    set_mouse_filter(MouseFilter::IGNORE);
}

void NinePatchRect::set_texture(std::shared_ptr<Texture> texture) {
    patch_.texture = std::move(texture);
    queue_redraw();
}

void NinePatchRect::set_patch_margin(Side side, double margin) {
    // The enum value is the array index, so Side must keep the order left, top, right, bottom.
    patch_.margins[static_cast<int>(side)] = margin;
    update_minimum_size();
    queue_redraw();
}

void NinePatchRect::set_patch_margin_all(double margin) {
    for (double& m : patch_.margins) m = margin;
    update_minimum_size();
    queue_redraw();
}

void NinePatchRect::set_region(const Rect2& region) {
    patch_.region = region;
    queue_redraw();
}

void NinePatchRect::set_draw_center(bool draw_center) {
    patch_.draw_center = draw_center;
    queue_redraw();
}

void NinePatchRect::set_axis_stretch(AxisStretch h, AxisStretch v) {
    patch_.h_stretch = h;
    patch_.v_stretch = v;
    queue_redraw();
}

Vector2 NinePatchRect::_get_minimum_size() const {
    return {patch_.margins[0] + patch_.margins[2], patch_.margins[1] + patch_.margins[3]};
}

void NinePatchRect::_draw(DrawList& draw) { patch_.draw(draw, {{}, get_size()}); }

}  // namespace engine
