#pragma once

#include "engine/core/node.h"

namespace game {

// Shakes its parent camera ("Camera/Screenshaker"): a shake moves the camera's offset to a
// random point of the square from (0, 0) to (intensity, intensity) every frame while it lasts.
// The setting "screenshake" off turns it off; a new shake replaces the current one only when
// both its intensity and its duration are greater.
class Screenshaker : public engine::Node {
public:
    Screenshaker() : engine::Node("Screenshaker") { set_process(true); }

    void shake(double intensity, double duration);
    double intensity() const { return intensity_; }
    double duration() const { return duration_; }

protected:
    void _process(double delta) override;

private:
    double intensity_ = 0;
    double duration_ = 0;
};

}  // namespace game
