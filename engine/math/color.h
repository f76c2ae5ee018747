#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A colour with red, green, blue and alpha in [0, 1].
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0)
        : r(r_), g(g_), b(b_), a(a_) {}

    // Parses a colour name ("red", "white" ...), "#rrggbb", "#aarrggbb" or the same without '#'.
    static std::optional<Color> parse(std::string_view text);
    // Like parse, but gives `fallback` for text that is not a colour.
    static Color from_string(std::string_view text, Color fallback);
    static Color from_string(std::string_view text);
    static constexpr Color from_rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }

    // "#rrggbb" when opaque, otherwise "#aarrggbb".
    std::string to_html() const;
    int r8() const;
    int g8() const;
    int b8() const;
    int a8() const;

    Color lerp(const Color& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
}  // namespace colors

}  // namespace engine
