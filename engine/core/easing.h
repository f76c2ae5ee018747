#pragma once

namespace engine {

enum class TransitionType {
    LINEAR,
    SINE,
    QUAD,
    CUBIC,
    QUART,
    QUINT,
    EXPO,
    CIRC,
    ELASTIC,
    BACK,
    BOUNCE
};
enum class EaseType { IN, OUT, IN_OUT, OUT_IN };

// The eased progress for a linear progress `t` in [0, 1]; 0 gives 0 and 1 gives 1, in between
// ELASTIC and BACK may overshoot.
double ease(TransitionType trans, EaseType ease, double t);

}  // namespace engine
