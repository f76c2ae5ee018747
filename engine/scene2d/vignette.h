#pragma once

#include <string>

#include "engine/render/canvas_item.h"

namespace engine {

// A darkening of the screen's edges over the whole screen (put it in a canvas layer). Its
// material's "multiplier" says how far the clear middle reaches toward the corners and how dark
// the rim is: from 0.8 up (and without a material) nothing shows, 0.3 is a heavy vignette.
// Tinted by `color`.
class Vignette : public CanvasItem {
public:
    explicit Vignette(std::string name = "Vignette");

    Color color = Color::from_rgba8(120, 0, 0);
    double get_multiplier() const;

protected:
    void _draw(DrawList& draw) override;
    void process_internal(double delta) override;
};

}  // namespace engine
