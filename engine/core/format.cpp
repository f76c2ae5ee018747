/*
 * Copies the pattern in one pass, replacing each placeholder with the next value in order.
 */
#include "engine/core/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {

std::string vformat(std::string_view pattern, std::initializer_list<Variant> values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Optional precision: %.2f
        size_t j = i + 1;
        int precision = -1;
        if (pattern[j] == '.') {
            size_t k = j + 1;
            int p = 0;
            while (k < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[k]))) {
                p = p * 10 + (pattern[k] - '0');
                ++k;
            }
            // A dot without digits leaves j on the dot, which is no conversion, so "%.f" is copied
            // as it stands.
            if (k > j + 1) {
                precision = p;
                j = k;
            }
        }
        char conv = j < pattern.size() ? pattern[j] : '\0';
        // Only the '%' is copied and no value is used up; the loop then copies the rest of the
        // placeholder as plain text.
        if ((conv != 's' && conv != 'd' && conv != 'f') || next == values.end()) {
            out += c;
            continue;
        }
        const Variant& v = *next++;
        if (conv == 's') {
            out += v.to_string();
        } else if (conv == 'd') {
            out += std::to_string(v.to_int());
        } else {
            // Halves round away from zero, as everywhere in the game.
            int digits = precision < 0 ? 6 : precision;
            // "%.2f" of 0.125 gives 12.5, rounded to 13 and printed as 0.13; snprintf alone may
            // round such an exact tie to the even digit, 0.12.
            double scale = std::pow(10.0, digits);
            double rounded = std::round(v.to_real() * scale) / scale;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", digits, rounded);
            out += buf;
        }
        i = j;
    }
    return out;
}

}  // namespace engine
