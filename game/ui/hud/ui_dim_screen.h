#pragma once

#include "engine/ui/color_rect.h"

namespace game {

// The full-screen dimmer over the arena ("DimScreen"): clear while playing, opaque during the
// start choices, faded in at a wave's end and at death. It never takes a tap.
class UIDimScreen : public engine::ColorRect {
public:
    static constexpr double DIM_TIME = 1.0;

    UIDimScreen();

    // From clear to opaque in DIM_TIME, linearly.
    void dim();
    void set_opacity(double alpha);
    double opacity() const { return get_modulate().a; }
};

}  // namespace game
