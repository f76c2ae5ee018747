#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Rounds to the nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline double round_half_away(double v) { return std::round(v); }

// Cuts a real toward zero into a whole number, the way a real stored in a whole-number field
// behaves. Infinite and out-of-range values saturate and NaN gives 0, so the conversion is
// always defined.
inline int64_t to_whole(double v) {
    if (std::isnan(v)) return 0;
    constexpr double MAX = 9.2e18;
    if (v >= MAX) return static_cast<int64_t>(MAX);
    if (v <= -MAX) return -static_cast<int64_t>(MAX);
    return static_cast<int64_t>(v);
}

// Nearest whole number with halves away from zero, as an integer (saturating like to_whole).
inline int64_t round_to_whole(double v) { return to_whole(std::round(v)); }

// Division of two whole numbers, cut toward zero; division by zero gives 0.
inline int64_t whole_div(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

inline double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double lerpd(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace engine
