#pragma once

#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/nine_patch.h"

namespace engine {

class Texture;

// A panel drawn from a picture cut in nine: the corners keep their size, the edges and the
// middle stretch or tile to fill the control. Its minimum size is the corners'.
class NinePatchRect : public Control {
public:
    explicit NinePatchRect(std::string name = "NinePatchRect");

    const std::shared_ptr<Texture>& get_texture() const { return patch_.texture; }
    void set_texture(std::shared_ptr<Texture> texture);
    // The width of the border on a side, in the picture's pixels.
    double get_patch_margin(Side side) const { return patch_.margins[static_cast<int>(side)]; }
    void set_patch_margin(Side side, double margin);
    void set_patch_margin_all(double margin);
    void set_region(const Rect2& region);
    void set_draw_center(bool draw_center);
    void set_axis_stretch(AxisStretch h, AxisStretch v);

protected:
    Vector2 _get_minimum_size() const override;
    void _draw(DrawList& draw) override;

private:
    NinePatch patch_;
};

}  // namespace engine
