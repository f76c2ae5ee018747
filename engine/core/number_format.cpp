#include "engine/core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Whole values below this print as integers; above it the exponent form is clearer.
constexpr double PLAIN_LIMIT = 1e15;

std::string whole_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return std::strcmp(buf, "-0") == 0 ? "0" : buf;
}

std::string special_text(double v) {
    if (std::isnan(v)) return "nan";
    return v > 0 ? "inf" : "-inf";
}

}  // namespace

std::string format_number(double v) {
    if (!std::isfinite(v)) return special_text(v);
    if (std::fabs(v) < PLAIN_LIMIT) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v);
        // %.15g may still choose an exponent for tiny values; the exact form handles those.
        if (!std::strchr(buf, 'e')) {
            std::string s = buf;
            return s == "-0" ? "0" : s;
        }
    }
    return format_number_exact(v);
}

std::string format_number_exact(double v) {
    if (!std::isfinite(v)) return special_text(v);
    if (v == std::trunc(v) && std::fabs(v) < PLAIN_LIMIT) return whole_text(v);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace engine
