/*
 * Maps progress from 0 to 1 onto an eased curve. Only the "in" form of each transition is written
 * out; ease builds the other three by mirroring and halving it.
 */
#include "engine/core/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four arcs of the same parabola, each shifted to its own low point and raised. At t = 0.5 the
// second applies: t becomes about -0.045 and the result about 0.766.
double bounce_out(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The "in" form of each transition: slow at the start.
double ease_in(TransitionType trans, double t) {
    using std::numbers::pi;
    switch (trans) {
        case TransitionType::LINEAR: return t;
        case TransitionType::SINE: return 1 - std::cos(t * pi / 2);
        case TransitionType::QUAD: return t * t;
        case TransitionType::CUBIC: return t * t * t;
        case TransitionType::QUART: return t * t * t * t;
        case TransitionType::QUINT: return t * t * t * t * t;
        // The power alone would give about 0.001 at 0, not 0.
        case TransitionType::EXPO: return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
        case TransitionType::CIRC: return 1 - std::sqrt(1 - t * t);
        case TransitionType::ELASTIC: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * pi / 3));
        }
        case TransitionType::BACK: {
            constexpr double c1 = 1.70158, c3 = c1 + 1;
            // Dips below 0 before rising: about -0.088 at t = 0.5.
            return c3 * t * t * t - c1 * t * t;
        }
        case TransitionType::BOUNCE: return 1 - bounce_out(1 - t);
    }
    return t;
}

}  // namespace

double ease(TransitionType trans, EaseType type, double t) {
    // Clamped here, so the curves start and end exactly at 0 and 1, and CIRC's root never gets a
    // negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case EaseType::IN: return ease_in(trans, t);
        // The "in" curve turned half round: QUAD at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        case EaseType::OUT: return 1 - ease_in(trans, 1 - t);
        case EaseType::IN_OUT:
            // Each half runs a whole curve at half height, meeting at 0.5: QUAD at 0.75 gives 1 -
            // 0.25 / 2 = 0.875.
            return t < 0.5 ? ease_in(trans, 2 * t) / 2 : 1 - ease_in(trans, 2 - 2 * t) / 2;
        case EaseType::OUT_IN:
            return t < 0.5 ? (1 - ease_in(trans, 1 - 2 * t)) / 2
                           : 0.5 + ease_in(trans, 2 * t - 1) / 2;
    }
    return t;
}

}  // namespace engine
